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
  if (text.starts_with(name) && text.substr(name.size()).starts_with(": ")) {
    text.remove_prefix(name.size() + 2);
  }
  return std::string(text);
}

// Calls `record` with the number of every whole record of Project.Obj, in file order.
template <typename RecordFn>
void ForEachObjectNumber(std::string_view bytes, RecordFn&& record) {
  ByteReader in(bytes);
  while (!in.AtEnd()) {
    const auto number = in.U16();
    if (!number || !in.UntilByteView(kEndOfText) || !in.UntilByteView(kEndOfText) ||
        !in.BytesView(kObjectFixedBytes)) {
      break;
    }
    const auto length = in.U16();
    if (!length || !in.BytesView(*length + 1u)) break;
    record(*number);
  }
}

// How often each number came again after its first record, and where it first did. A file of
// millions of repeats gives one finding per number, so the report stays the size of the project.
struct Repeats {
  std::vector<std::size_t> count = std::vector<std::size_t>(65536, 0);
  std::vector<std::size_t> first_line = std::vector<std::size_t>(65536, 0);
  std::vector<Id> order;  // numbers in the order of their first repeat
  std::vector<bool> seen = std::vector<bool>(65536, false);

  void Note(Id n, std::size_t line) {
    if (!seen[n]) {
      seen[n] = true;
      return;
    }
    if (count[n]++ == 0) {
      first_line[n] = line;
      order.push_back(n);
    }
  }
};

void DroppedObjects(const Project& p, std::vector<Finding>& out) {
  const auto bytes = ReadWholeFile(p.PathOf(ProjectFile::kObjects));
  if (!bytes || !bytes->has_value()) return;
  Repeats repeats;
  ForEachObjectNumber(**bytes, [&repeats](Id n) { repeats.Note(n, 0); });
  for (Id n : repeats.order) {
    const std::size_t more = repeats.count[n];
    out.push_back({Severity::kError, ProjectFile::kObjects, Ref(RecordKind::kObject, n),
                   more == 1 ? std::string("the file holds another record with this number; the "
                                           "load keeps only the first, so the next save loses "
                                           "the other")
                             : Str("the file holds ", more,
                                   " other records with this number; the load keeps only the "
                                   "first, so the next save loses them")});
  }
}

void DroppedIntMessages(const Project& p, std::vector<Finding>& out) {
  const auto bytes = ReadWholeFile(p.PathOf(ProjectFile::kIntMessages));
  if (!bytes || !bytes->has_value()) return;
  Repeats repeats;
  std::size_t line_number = 0;
  ForEachFileLine(**bytes, [&](std::string_view line) {
    ++line_number;
    const auto number = ParseWholeNumber(line.substr(0, line.find(' ')));
    if (!number) return false;
    repeats.Note(Low16(*number), line_number);
    return true;
  });
  for (Id n : repeats.order) {
    const std::size_t more = repeats.count[n];
    RecordRef ref = Ref(RecordKind::kIntMessage, n);
    ref.line = repeats.first_line[n];
    out.push_back({Severity::kError, ProjectFile::kIntMessages, ref,
                   more == 1
                       ? Str("repeats internal message ", n,
                             "; the load keeps only the first, so the next save loses this line")
                       : Str("repeats internal message ", n, ", as do ", more - 1,
                             " more lines; the load keeps only the first, so the next save loses "
                             "them")});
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
