// CompileEntry on a small fixed project: any text compiles or fails without a crash; a failure
// gives a position within the text's tokens and ends its trace with the line of hyphens; a
// success holds one catalogue item per condact, traced as added, and the entry written back as
// text compiles to the same items.
#include <string>
#include <vector>

#include "core/trace_sink.h"
#include "database/condacts.h"
#include "database/entry_compiler.h"
#include "fuzz_check.h"

namespace {

// A record numbered 1, 2 and 5 of every kind, a word of every type, and the default internal
// messages.
fw::Project MakeProject() {
  fw::Project project;
  for (fw::Id n : {1, 2, 5}) {
    project.locations.Append(fw::MGameLocation{n, "Somewhere", {}});
    project.messages.Append(fw::MGameMessage{n, "Hello"});
    fw::GameObject object;
    object.Number = n;
    project.objects.AddObject(object);
    project.tables.AddTable(fw::MGameTable{{}, n});
  }
  project.int_messages.Parse(fw::DefaultIntMessagesFile());
  const std::pair<const char*, fw::WordType> words[] = {
      {"GET", fw::kVerb},      {"LAMP", fw::kNoun},      {"SLOWLY", fw::kAdverb},
      {"RED", fw::kAdjective}, {"IN", fw::kPreposition}, {"AND", fw::kConjunction}};
  for (fw::Id value : {1, 7}) {
    for (const auto& [text, type] : words)
      project.vocabulary.Append(fw::MGameVocab{text, type, value});
  }
  return project;
}

// The entry as an author would type it again.
std::string AsText(const fw::MGameTableEntry& entry) {
  std::string text;
  for (const fw::MGameCondAct& item : entry.TableEntry) {
    const fw::CondActInfo* condact = fw::CondActByCode(item.Code);
    text += std::string(condact->name) + " ";
    if (condact->data_count > 0) text += std::to_string(item.Data1) + " ";
    if (condact->data_count > 1) text += std::to_string(item.Data2) + " ";
  }
  return text;
}

bool SameItems(const fw::MGameTableEntry& a, const fw::MGameTableEntry& b) {
  return fw::fuzz::SameRecords(a.TableEntry, b.TableEntry, [](const auto& x, const auto& y) {
    return x.Code == y.Code && x.Data1 == y.Data1 && x.Data2 == y.Data2;
  });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const fw::Project project = MakeProject();
  const std::string_view text = fw::fuzz::AsText(data, size);

  const std::vector<fw::MGameInputWord> tokens = fw::SplitTokens(text);
  for (const fw::MGameInputWord& token : tokens) {
    FW_FUZZ_CHECK(!token.Token.empty() && token.Token.size() <= fw::kMaxTokenLength);
    FW_FUZZ_CHECK(token.Token.find(' ') == std::string::npos);
  }

  fw::CapturedTrace trace;
  int error_position = -1;
  const auto entry = fw::CompileEntry(project, trace, text, 5, 20, error_position);
  FW_FUZZ_CHECK(entry.has_value() == (error_position == 0));
  if (!entry) {
    // At most the last data token of a condact whose data the text cuts short.
    FW_FUZZ_CHECK(error_position >= 1 &&
                  static_cast<std::size_t>(error_position) <= tokens.size() + 2);
    FW_FUZZ_CHECK(!trace.lines.empty() && trace.lines.back() == "-----");
    return 0;
  }
  FW_FUZZ_CHECK(text.size() <= fw::kMaxEntryText);
  FW_FUZZ_CHECK(entry->Verb == 5 && entry->Noun == 20);
  std::size_t data_tokens = 0;
  for (const fw::MGameCondAct& item : entry->TableEntry) {
    const fw::CondActInfo* condact = fw::CondActByCode(item.Code);
    FW_FUZZ_CHECK(condact != nullptr);
    data_tokens += static_cast<std::size_t>(condact->data_count);
    if (condact->data_count < 2) FW_FUZZ_CHECK(item.Data2 == 0);
    if (condact->data_count < 1) FW_FUZZ_CHECK(item.Data1 == 0);
  }
  FW_FUZZ_CHECK(entry->TableEntry.size() + data_tokens == tokens.size());
  const auto added =
      static_cast<std::size_t>(std::count(trace.lines.begin(), trace.lines.end(), "Added"));
  FW_FUZZ_CHECK(added == entry->TableEntry.size());

  const std::string again_text = AsText(*entry);
  if (again_text.size() <= fw::kMaxEntryText) {
    fw::CapturedTrace again_trace;
    int again_position = -1;
    const auto again = fw::CompileEntry(project, again_trace, again_text, 5, 20, again_position);
    FW_FUZZ_CHECK(again && again_position == 0);
    FW_FUZZ_CHECK(SameItems(*entry, *again));
  }
  return 0;
}
