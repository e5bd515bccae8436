#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/prompter.h"
#include "database/vocabulary.h"

namespace fw {

// The checks of a new word's text and type; every failed check gives its own box, and the add
// dialog stays open while there is one. The text is compared as it will be stored, cut to 10
// characters, so that a long word cannot slip in beside the word it would become.
std::vector<MessageBox> ValidateNewWord(const Vocabulary& vocabulary, std::string_view text,
                                        std::string_view type_name);

// The vocabulary file separates its fields by blanks and its words by line ends, so a word
// holding either could not be read back. Answers why the text cannot be a word, if it cannot.
std::optional<Error> WordTextProblem(std::string_view text);

// One line of the vocabulary listing: the value padded to 8 characters, the text padded to 23
// in all, then the type's name.
std::string VocabListingLine(const MGameVocab& word);
// The whole listing, sorted as text the way the list shows it (so 10 comes before 2).
std::vector<std::string> VocabListing(const Vocabulary& vocabulary);

}  // namespace fw
