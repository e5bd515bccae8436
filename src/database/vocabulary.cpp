#include "database/vocabulary.h"

#include <algorithm>
#include <array>

#include "core/cp1252.h"
#include "core/str.h"
#include "core/whole_number.h"
#include "database/text_lines.h"

namespace fw {
namespace {

// Index is the type code.
constexpr std::array<std::string_view, 8> kTypeNames = {
    "ERROR", "Verb", "Noun", "Adverb", "Adjective", "Preposition", "Conjunction", "Other"};

}  // namespace

WordType StringToWordType(std::string_view text) {
  // A text brought to the form of the names (first letter upper case, the rest lower case) is
  // compared; the names are written in that form, so letter case plays no part.
  for (std::size_t code = 1; code < kTypeNames.size(); ++code) {
    if (EqualsIgnoringAsciiCase(text, kTypeNames[code])) return static_cast<WordType>(code);
  }
  return kNoType;
}

std::string_view WTypeToString(int code) {
  if (code < 1 || code > 7) return kTypeNames[0];
  return kTypeNames[static_cast<std::size_t>(code)];
}

bool IsWordTypeName(std::string_view text) { return StringToWordType(text) != kNoType; }

std::expected<MGameVocab, Error> MakeWord(std::string_view text, std::string_view type_name,
                                          std::string_view value_text) {
  const auto value = ParseWholeNumber(value_text);
  if (!value) return std::unexpected(value.error());
  return MGameVocab{std::string(text.substr(0, kMaxWordLength)), StringToWordType(type_name),
                    Low16(*value)};
}

std::size_t Vocabulary::IndexOfWord(std::string_view text) const {
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].text == text) return i;
  }
  return kNotFound;
}

bool Vocabulary::WordExists(std::string_view text) const { return IndexOfWord(text) != kNotFound; }

WordType Vocabulary::WordTypeOf(std::string_view text) const {
  const std::size_t pos = IndexOfWord(text);
  return pos == kNotFound ? kNoType : items_[pos].type;
}

Id Vocabulary::WordValueOf(std::string_view text) const {
  const std::size_t pos = IndexOfWord(text);
  return pos == kNotFound ? kNotFound : items_[pos].value;
}

bool Vocabulary::IsConjunction(std::string_view text) const {
  return WordTypeOf(text) == kConjunction;
}

std::string Vocabulary::WordTextOf(Id value, WordType type) const {
  for (std::size_t i = items_.size(); i-- > 0;) {
    if (items_[i].value == value && items_[i].type == type) return items_[i].text;
  }
  return {};
}

bool Vocabulary::HasSynonym(const MGameVocab& word) const {
  for (const MGameVocab& w : items_) {
    if (w.type == word.type && w.value == word.value && w.text != word.text) return true;
  }
  return false;
}

Status Vocabulary::Parse(std::string_view bytes, std::string_view file_name) {
  std::size_t line_number = 0;
  // Line feeds are a cheap upper bound on the words, and no list of lines is built: a
  // vocabulary of millions of words is read in one pass.
  items_.reserve(items_.size() +
                 static_cast<std::size_t>(std::count(bytes.begin(), bytes.end(), '\n')));
  Status status;
  ForEachFileLine(bytes, [&](std::string_view line) {
    ++line_number;
    // Blank lines carry no word; hand-edited files often end with one.
    if (line.empty()) return true;
    const std::size_t first = line.find(' ');
    const std::size_t second = first == std::string_view::npos ? first : line.find(' ', first + 1);
    const std::string_view text = line.substr(0, first);
    const std::string_view value =
        first == std::string_view::npos ? "" : line.substr(first + 1, second - first - 1);
    const std::string_view type = second == std::string_view::npos ? "" : line.substr(second + 1);
    auto word = MakeWord(text, type, value);
    if (!word) {
      status = Fail(Str(file_name, ", line ", line_number, ": ", word.error().text));
      return false;
    }
    items_.push_back(std::move(*word));
    return true;
  });
  return status;
}

std::string Vocabulary::Serialize() const {
  std::string out;
  for (const MGameVocab& w : items_) {
    out += Str(w.text, ' ', w.value, ' ', WTypeToString(w.type), "\r\n");
  }
  return out;
}

}  // namespace fw
