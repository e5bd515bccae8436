// Reading a whole project text: the lines are cut into sections by their headings, the
// vocabulary is read first so that entries and objects may name its words, then the rest.
#include <algorithm>
#include <optional>

#include "core/str.h"
#include "textform/project_text.h"
#include "textform/section_reader.h"

namespace fw {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

// Lines end with LF; a CR before it is dropped, for texts saved by editors that write CR LF.
std::vector<std::string_view> SplitTextLines(std::string_view text) {
  // Views into `text`, which must outlive them and the sections cut from them.
  std::vector<std::string_view> lines;
  lines.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
  // A final LF opens no further line: "a\nb" and "a\nb\n" both give two lines, while an empty line
  // in the middle is kept so that line numbers stay right.
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    if (line.ends_with('\r')) line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

// The whole line must equal a heading, in the same case and apart from blanks at its ends: "
// messages" is one, "messages 2" is not. Since this is tested on every line, a heading also ends
// the section before it.
std::optional<ProjectFile> HeadingOf(std::string_view line) {
  const std::string_view trimmed = TrimBlanks(line);
  for (const Section& s : kSections) {
    if (trimmed == s.heading) return s.file;
  }
  return std::nullopt;
}

// The sections by ProjectFile; lines before the first heading may only be blank or comments.
std::array<std::optional<SectionLines>, kProjectFileCount> CutSections(
    const std::vector<std::string_view>& lines, std::vector<TextError>& errors) {
  std::array<std::optional<SectionLines>, kProjectFileCount> sections;
  SectionLines* current = nullptr;
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::size_t number = i + 1;
    if (const auto file = HeadingOf(lines[i])) {
      auto& slot = sections[static_cast<std::size_t>(*file)];
      if (slot) {
        errors.push_back({number, Str("A second ", TrimBlanks(lines[i]),
                                      " section (the first is on line ", slot->heading, ").")});
        current = nullptr;
        continue;
      }
      slot = SectionLines{*file, number, {}, number + 1};
      // Stays valid while the loop runs, because the array has a fixed size and a filled slot is
      // never assigned again.
      current = &*slot;
    } else if (current != nullptr) {
      current->lines.push_back(lines[i]);
    } else {
      const std::string_view trimmed = TrimBlanks(lines[i]);
      if (!trimmed.empty() && !trimmed.starts_with("//")) {
        errors.push_back({number,
                          "Text before the first section heading (settings, vocabulary, "
                          "messages, internal messages, locations, objects, tables)."});
      }
    }
  }
  return sections;
}

}  // namespace

std::expected<FileSet, std::vector<TextError>> ReadProjectText(std::string_view text,
                                                               Project& into) {
  // Left in place, the mark would be part of the first line and keep a heading there from
  // matching.
  if (text.starts_with(kByteOrderMark)) text.remove_prefix(kByteOrderMark.size());
  std::vector<TextError> errors;
  const auto sections = CutSections(SplitTextLines(text), errors);
  const auto section = [&](ProjectFile file) -> const std::optional<SectionLines>& {
    return sections[static_cast<std::size_t>(file)];
  };
  // The reader adds to the same `errors` as CutSections. The sections are read even after a
  // failure, so one run reports the faults of all of them.
  SectionReader reader(into, errors);
  if (const auto& s = section(ProjectFile::kVocabulary)) reader.Vocabulary(*s);
  const WordNames words(into.vocabulary);
  if (const auto& s = section(ProjectFile::kSettings)) reader.Settings(*s);
  if (const auto& s = section(ProjectFile::kMessages)) reader.Messages(*s);
  if (const auto& s = section(ProjectFile::kIntMessages)) reader.IntMessages(*s);
  if (const auto& s = section(ProjectFile::kLocations)) reader.Locations(*s);
  if (const auto& s = section(ProjectFile::kObjects)) reader.Objects(*s, words);
  if (const auto& s = section(ProjectFile::kTables)) reader.Tables(*s, words);
  if (!errors.empty()) {
    std::stable_sort(errors.begin(), errors.end(),
                     [](const TextError& a, const TextError& b) { return a.line < b.line; });
    return std::unexpected(std::move(errors));
  }
  FileSet files{};
  // A heading with nothing under it still counts as a section held, so its file is among those to
  // be written.
  for (std::size_t i = 0; i < files.size(); ++i) files[i] = sections[i].has_value();
  return files;
}

}  // namespace fw
