#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "core/file_layer.h"

namespace fw {

// The project's own words (kProjectWordsFileName): names and coinages the dictionary does not
// know, one a line in Windows-1252, kept in the author's order so the file diffs well. A word is
// known in any letter case.
class ProjectWords {
 public:
  // Lines ended by LF or CR LF; blanks around a word and empty lines are skipped.
  static ProjectWords Parse(std::string_view bytes);
  std::string Serialize() const;

  bool Contains(std::string_view word) const;
  // Added before the first word that sorts after it, so a sorted list stays sorted; false when
  // it is there already.
  bool Add(std::string_view word);
  const std::vector<std::string>& Words() const { return words_; }

 private:
  std::vector<std::string> words_;
  std::unordered_set<std::string> capitals_;  // each word in capitals, for the look-ups
};

// A word in capitals, as the look-ups compare words.
std::string CapitalWord(std::string_view word);

// The list in `dir`; an empty one when the file is not there.
std::expected<ProjectWords, Error> LoadProjectWords(const std::filesystem::path& dir);

// Adds the word to the list in `dir` and writes it whole, atomically (file_io.h); nothing is
// written when the word is there already.
Status AddProjectWord(FileLayer& files, const std::filesystem::path& dir, std::string_view word);

}  // namespace fw
