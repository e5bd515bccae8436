/*
 * Checks the text and type of a new vocabulary word and builds the sorted lines of the vocabulary
 * list. The two checks are independent: ValidateNewWord does not look for blanks or line breaks,
 * and WordTextProblem looks for nothing else.
 */
#include "editors/word_rules.h"

#include <algorithm>

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/form_text.h"

namespace fw {

std::vector<MessageBox> ValidateNewWord(const Vocabulary& vocabulary, std::string_view text,
                                        std::string_view type_name) {
  std::vector<MessageBox> refusals;
  if (vocabulary.WordExists(text.substr(0, kMaxWordLength))) {
    refusals.push_back(PlainBox("Word Entered is already in Vocabulary", "Error"));
  }
  if (!IsWordTypeName(type_name)) refusals.push_back(PlainBox("Invalid Word Type", "Error"));
  return refusals;
}

std::optional<Error> WordTextProblem(std::string_view text) {
  if (text.find_first_of(" \r\n") == std::string_view::npos) return std::nullopt;
  return Error{
      "A word cannot hold a blank or a line break; the vocabulary file could not "
      "read it back."};
}

std::string VocabListingLine(const MGameVocab& word) {
  // With value 12 and text LAMP, the number starts in column 1, the word in column 9 and the type
  // in column 24.
  std::string line = Padded(Padded(Str(word.value), 8) + word.text, 23);
  line += WTypeToString(word.type);
  return line;
}

std::vector<std::string> VocabListing(const Vocabulary& vocabulary) {
  std::vector<std::string> lines;
  lines.reserve(vocabulary.Count());
  for (const MGameVocab& word : vocabulary.All()) lines.push_back(VocabListingLine(word));
  std::sort(lines.begin(), lines.end());
  return lines;
}

}  // namespace fw
