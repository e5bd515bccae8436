#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "core/ids.h"
#include "database/record_splice.h"

namespace fw {

enum WordType : std::uint8_t {
  kNoType = 0,
  kVerb = 1,
  kNoun = 2,
  kAdverb = 3,
  kAdjective = 4,
  kPreposition = 5,
  kConjunction = 6,
  kOther = 7,
};

inline constexpr std::size_t kMaxWordLength = 10;

struct MGameVocab {
  std::string text;  // at most 10 characters
  WordType type = kNoType;
  Id value = 0;
};

WordType StringToWordType(std::string_view text);
std::string_view WTypeToString(int code);
bool IsWordTypeName(std::string_view text);
// A word from its three fields: text cut to 10 characters, value converted and kept in 16 bits.
std::expected<MGameVocab, Error> MakeWord(std::string_view text, std::string_view type_name,
                                          std::string_view value_text);

// The word list, in the order of the file and of additions; never sorted.
class Vocabulary {
 public:
  bool WordExists(std::string_view text) const;
  // Position of the last word with this text, or kNotFound.
  std::size_t IndexOfWord(std::string_view text) const;
  WordType WordTypeOf(std::string_view text) const;
  Id WordValueOf(std::string_view text) const;
  bool IsConjunction(std::string_view text) const;
  // Text of the last word with this value and type; empty when none.
  std::string WordTextOf(Id value, WordType type) const;
  bool HasSynonym(const MGameVocab& word) const;

  void Append(MGameVocab word) { items_.push_back(std::move(word)); }
  // Position outside the list: nothing changes.
  void RemoveAt(std::size_t pos) {
    if (pos < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
  }
  const MGameVocab& At(std::size_t pos) const { return items_[pos]; }
  std::size_t Count() const { return items_.size(); }
  const std::vector<MGameVocab>& All() const { return items_; }
  void Clear() { items_.clear(); }
  // Puts back or does again what an edit changed; the records come from this list's own past.
  void Splice(std::size_t pos, std::size_t count, std::span<const MGameVocab> with) {
    SpliceRecords(items_, pos, count, with);
  }

  // The vocabulary file: lines of "TEXT value Type", CR LF ended. Errors name `file_name`.
  Status Parse(std::string_view bytes, std::string_view file_name = "Project.Vocabulary.FBW");
  std::string Serialize() const;

 private:
  std::vector<MGameVocab> items_;
};

}  // namespace fw
