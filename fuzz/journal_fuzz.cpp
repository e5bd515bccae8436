// The journal: any bytes are read without a crash; what is read is a prefix of whole records
// that reads again the same, with nothing dropped; its summary and question can be made; and
// replayed into an empty project (whose files the journal is made to fit), every change either
// fits the lists or is refused, never applied out of bounds.
#include "database/project.h"
#include "fuzz_check.h"
#include "history/edit_history.h"
#include "history/file_digest.h"
#include "history/journal_format.h"
#include "history/recovery.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view bytes = fw::fuzz::AsText(data, size);
  auto contents = fw::ParseJournal(bytes);
  if (!contents) {
    FW_FUZZ_CHECK(!contents.error().text.empty());
    return 0;
  }
  FW_FUZZ_CHECK(contents->whole_bytes <= bytes.size());
  FW_FUZZ_CHECK(contents->dropped.empty() == (contents->whole_bytes == bytes.size()) ||
                contents->ended);
  const auto again = fw::ParseJournal(bytes.substr(0, contents->whole_bytes));
  FW_FUZZ_CHECK(again && again->records.size() == contents->records.size());
  FW_FUZZ_CHECK(again->dropped.empty());

  const fw::RecoverySummary summary = fw::Summarize(*contents);
  FW_FUZZ_CHECK(!fw::RecoveryQuestion(summary).text.empty());

  fw::Project project(".", fw::Access::kReadOnly);
  contents->header.digests = fw::DigestsOf(project);
  fw::EditHistory history(project);
  const auto recovered = fw::Recover(*contents, project, history);
  FW_FUZZ_CHECK(recovered || !recovered.error().text.empty());
  FW_FUZZ_CHECK(history.DoneCount() <= history.Count());
  return 0;
}
