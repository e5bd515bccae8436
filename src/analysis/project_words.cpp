/*
 * Reads, extends and writes a list of words held twice: a vector keeps spelling and order, a set
 * of capitals answers look-ups. Parsing and adding fill both together, so they must stay in step.
 * Adding to the file loads it, changes the list in memory and rewrites the whole.
 */
#include "analysis/project_words.h"

#include <algorithm>

#include "core/cp1252.h"
#include "core/file_io.h"
#include "core/str.h"
#include "database/kept_files.h"

namespace fw {
namespace {

std::string_view Trimmed(std::string_view line) {
  const auto blank = [](char c) { return c == ' ' || c == '\t' || c == '\r'; };
  while (!line.empty() && blank(line.front())) line.remove_prefix(1);
  while (!line.empty() && blank(line.back())) line.remove_suffix(1);
  return line;
}

}  // namespace

std::string CapitalWord(std::string_view word) {
  std::string capital(word);
  for (char& c : capital) c = Cp1252Capital(c);
  return capital;
}

ProjectWords ProjectWords::Parse(std::string_view bytes) {
  ProjectWords list;
  while (!bytes.empty()) {
    // Without a final line feed, find gives npos, and the clamp makes the rest the last word.
    const std::size_t end = std::min(bytes.find('\n'), bytes.size());
    const std::string_view word = Trimmed(bytes.substr(0, end));
    // The first spelling wins: "Fog" followed by "FOG" keeps only "Fog".
    if (!word.empty() && list.capitals_.insert(CapitalWord(word)).second) {
      list.words_.emplace_back(word);
    }
    // Skips the line feed too; the clamp matters on an unended last line, where end + 1 would pass
    // the end.
    bytes.remove_prefix(std::min(end + 1, bytes.size()));
  }
  return list;
}

std::string ProjectWords::Serialize() const {
  std::string out;
  for (const std::string& word : words_) out += Str(word, "\n");
  return out;
}

bool ProjectWords::Contains(std::string_view word) const {
  return capitals_.contains(CapitalWord(word));
}

bool ProjectWords::Add(std::string_view word) {
  std::string capital = CapitalWord(word);
  if (word.empty() || capitals_.contains(capital)) return false;
  // Compared in capitals, so "dog" goes between "Cat" and "Elm"; with no greater word it goes
  // last.
  const auto after = std::find_if(words_.begin(), words_.end(),
                                  [&](const std::string& w) { return CapitalWord(w) > capital; });
  words_.insert(after, std::string(word));
  capitals_.insert(std::move(capital));
  return true;
}

std::expected<ProjectWords, Error> LoadProjectWords(const std::filesystem::path& dir) {
  auto bytes = ReadWholeFile(dir / kProjectWordsFileName);
  if (!bytes) return std::unexpected(bytes.error());
  return ProjectWords::Parse(bytes->value_or(""));
}

Status AddProjectWord(FileLayer& files, const std::filesystem::path& dir, std::string_view word) {
  auto list = LoadProjectWords(dir);
  if (!list) return std::unexpected(list.error());
  // A known or empty word counts as success and leaves the file untouched.
  if (!list->Add(word)) return {};
  return WriteFileAtomic(files, dir / kProjectWordsFileName, list->Serialize());
}

}  // namespace fw
