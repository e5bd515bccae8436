/*
 * Translates vocabulary values to words and back, and reads numbers within a limit. The
 * constructor fills one map for each direction; NameOf finds a word in the first and confirms it
 * in the second, so that ValueOf turns the word it wrote into the same value again.
 */
#include "textform/word_names.h"

#include "core/cp1252.h"
#include "core/str.h"
#include "core/whole_number.h"
#include "textform/text_quote.h"

namespace fw {
namespace {

std::string_view TypeWord(WordType type) {
  switch (type) {
    case kVerb:
      return "verb";
    case kNoun:
      return "noun";
    case kAdjective:
      return "adjective";
    default:
      return "word";
  }
}

}  // namespace

std::expected<std::uint32_t, Error> ReadNumber(std::string_view token, std::uint32_t max) {
  // The writer never signs a number, so a sign is no text of ours; the plus would otherwise
  // give a second spelling of every number.
  if (token.starts_with('+')) return NotAWholeNumber(token);
  const auto number = ParseWholeNumber(token);
  if (!number) return std::unexpected(number.error());
  // The limit is inclusive: with a max of 14, 14 passes and 15 fails.
  if (*number < 0 || static_cast<std::uint32_t>(*number) > max) {
    return Fail(Str("The number ", *number, " is out of range (0 to ", max, ")."));
  }
  return static_cast<std::uint32_t>(*number);
}

WordNames::WordNames(const Vocabulary& vocabulary) {
  texts_.reserve(vocabulary.Count());
  for (const MGameVocab& word : vocabulary.All()) {
    texts_[Key(word.value, word.type)] = word.text;
    if (word.type >= values_.size()) continue;  // no type the files can name
    const auto [it, added] = values_[word.type].try_emplace(word.text, word.value);
    // A text repeated with the same value stays usable. A different value marks it for good, since
    // no 16-bit value equals kAmbiguous. With LAMP as noun 20 and noun 22, NameOf writes both
    // values as numbers and ValueOf refuses LAMP.
    if (!added && it->second != word.value) it->second = kAmbiguous;
  }
}

std::string WordNames::NameOf(Id value, WordType type) const {
  const auto text = texts_.find(Key(value, type));
  if (text != texts_.end() && IsPlainWord(text->second)) {
    const TextValues& values = values_[type];
    const auto back = values.find(text->second);
    if (back != values.end() && back->second == value) return Cp1252ToUtf8(text->second);
  }
  return std::to_string(value);
}

std::expected<Id, Error> WordNames::ValueOf(std::string_view token, WordType type) const {
  // Numbers are taken without a lookup, so a value that has no word can still be written. A
  // vocabulary word such as 12 cannot be reached by its text, which is why IsPlainWord refuses it.
  if (IsNumberText(token)) {
    const auto number = ReadNumber(token);
    if (!number) return std::unexpected(number.error());
    return static_cast<Id>(*number);
  }
  const TextValues& values = values_[type];
  const auto found = values.find(token);
  if (found == values.end()) {
    return Fail(Str("The vocabulary has no ", TypeWord(type), " ", token, "."));
  }
  if (found->second == kAmbiguous) {
    return Fail(Str("The ", TypeWord(type), " ", token,
                    " has more than one value in the vocabulary; write the value."));
  }
  return static_cast<Id>(found->second);
}

}  // namespace fw
