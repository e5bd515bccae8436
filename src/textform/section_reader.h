#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/error.h"
#include "database/project.h"
#include "textform/line_tokens.h"
#include "textform/project_text.h"
#include "textform/word_names.h"

namespace fw {

// The lines of one section of a text, after its heading.
struct SectionLines {
  ProjectFile file;
  std::size_t heading = 0;  // line number, from 1
  std::vector<std::string_view> lines;
  std::size_t first = 0;  // line number of lines[0]
};

// Where a quoted line that continues the text above goes: the last text of the record being
// read, when that text may hold line breaks.
struct TextTarget {
  std::string* text = nullptr;
  bool multiline = false;
  // For a text that the file ends with the byte 26, what the error calls it.
  std::string_view ends_with_26;
};

// "N "text"", the way messages, internal messages, locations and objects begin; `what` names
// the record in the error ("A message").
std::expected<std::pair<Id, std::string>, Error> NumberedText(std::vector<LineToken>& tokens,
                                                              std::string_view what);

// Reads the records of the sections into a project, collecting every error with its line.
class SectionReader {
 public:
  SectionReader(Project& project, std::vector<TextError>& errors)
      : project_(project), errors_(errors) {}

  void Settings(const SectionLines& section);
  void Vocabulary(const SectionLines& section);
  void Messages(const SectionLines& section);
  void IntMessages(const SectionLines& section);
  void Locations(const SectionLines& section);
  void Objects(const SectionLines& section, const WordNames& words);
  void Tables(const SectionLines& section, const WordNames& words);

 private:
  void Error(std::size_t line, std::string message) {
    errors_.push_back({line, std::move(message)});
  }
  // Calls handle(line number, tokens) for each line that is neither blank nor a comment and
  // reports the lines whose tokens do not read.
  template <typename Handle>
  void ForEachRecordLine(const SectionLines& section, Handle handle);
  // Adds the objects read, in number order; reports numbers given twice.
  void AddObjects(std::vector<std::pair<GameObject, std::size_t>>& read);
  // Whether a text that the file ends with the byte 26 is free of it; reports it when not.
  bool Storable(std::size_t line, std::string_view text, std::string_view what);
  // A quoted line on its own continues the target's text after a line break; answers whether the
  // line was one.
  bool Continue(std::size_t line, const std::vector<LineToken>& tokens, TextTarget target,
                bool after_error);

  Project& project_;
  std::vector<TextError>& errors_;
};

template <typename Handle>
void SectionReader::ForEachRecordLine(const SectionLines& section, Handle handle) {
  std::vector<LineToken> tokens;
  for (std::size_t i = 0; i < section.lines.size(); ++i) {
    const std::string_view line = TrimBlanks(section.lines[i]);
    if (line.empty() || line.starts_with("//")) continue;
    const std::size_t number = section.first + i;
    if (const Status split = SplitLineTokens(line, tokens); !split) {
      Error(number, split.error().text);
      continue;
    }
    handle(number, line, tokens);
  }
}

}  // namespace fw
