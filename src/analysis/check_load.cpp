#include "analysis/check_load.h"

#include <array>

#include "core/byte_reader.h"
#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/str.h"
#include "core/whole_number.h"
#include "database/text_lines.h"

namespace fw {
namespace {

constexpr std::array kFiles = {
    ProjectFile::kSettings, ProjectFile::kVocabulary, ProjectFile::kLocations,
    ProjectFile::kMessages, ProjectFile::kObjects,    ProjectFile::kIntMessages,
    ProjectFile::kTables,
};
// The fields of an object record between its present text and its description's length.
constexpr std::size_t kObjectFixedBytes = 5 * 2 + 3;

// The loader's warnings about repeated numbers are found again below, with their numbers.
class SilentPrompter final : public Prompter {
 public:
  Answer Show(const MessageBox&) override { return Answer::kOk; }
};

// A load's text without the file name the finding already gives.
std::string WithoutFileName(ProjectFile file, std::string_view text) {
  const std::string_view name = FileName(file);
  if (text.starts_with(name) && text.size() > name.size() + 2) text.remove_prefix(name.size() + 2);
  return std::string(text);
}

// The number of every whole record of Project.Obj, in file order.
std::vector<Id> ObjectRecordNumbers(std::string_view bytes) {
  std::vector<Id> numbers;
  ByteReader in(bytes);
  while (!in.AtEnd()) {
    const auto number = in.U16();
    if (!number || !in.UntilByteView(kEndOfText) || !in.UntilByteView(kEndOfText) ||
        !in.BytesView(kObjectFixedBytes)) {
      break;
    }
    const auto length = in.U16();
    if (!length || !in.BytesView(*length + 1u)) break;
    numbers.push_back(*number);
  }
  return numbers;
}

void DroppedObjects(const Project& p, std::vector<Finding>& out) {
  const auto bytes = ReadWholeFile(p.PathOf(ProjectFile::kObjects));
  if (!bytes || !bytes->has_value()) return;
  std::vector<bool> seen(65536, false);
  for (Id n : ObjectRecordNumbers(**bytes)) {
    if (!seen[n]) {
      seen[n] = true;
      continue;
    }
    out.push_back({Severity::kError, ProjectFile::kObjects, Ref(RecordKind::kObject, n),
                   "the file holds another record with this number; the load keeps only the "
                   "first, so the next save loses the other"});
  }
}

void DroppedIntMessages(const Project& p, std::vector<Finding>& out) {
  const auto bytes = ReadWholeFile(p.PathOf(ProjectFile::kIntMessages));
  if (!bytes || !bytes->has_value()) return;
  std::vector<bool> seen(65536, false);
  std::size_t line_number = 0;
  for (std::string_view line : SplitLines(**bytes)) {
    ++line_number;
    const auto number = ParseWholeNumber(line.substr(0, line.find(' ')));
    if (!number) break;
    const Id n = Low16(*number);
    if (!seen[n]) {
      seen[n] = true;
      continue;
    }
    RecordRef ref = Ref(RecordKind::kIntMessage, n);
    ref.line = line_number;
    out.push_back({Severity::kError, ProjectFile::kIntMessages, ref,
                   Str("repeats internal message ", n,
                       "; the load keeps only the first, so the next save loses this line")});
  }
}

}  // namespace

LoadedProject LoadForCheck(const std::filesystem::path& dir) {
  LoadedProject loaded{std::make_unique<Project>(dir, Access::kReadOnly), {}};
  SilentPrompter prompter;
  for (ProjectFile file : kFiles) {
    const Status status = loaded.project->Load(file, prompter);
    if (status) continue;
    const std::string text = WithoutFileName(file, status.error().text);
    loaded.findings.push_back(
        {Severity::kError, file, RecordRef{},
         Str(text, text.ends_with('.') ? " " : ". ", "The check covers what was loaded.")});
  }
  DroppedObjects(*loaded.project, loaded.findings);
  DroppedIntMessages(*loaded.project, loaded.findings);
  return loaded;
}

}  // namespace fw
