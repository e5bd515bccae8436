#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>

#include "database/vocabulary.h"

namespace fw {

// The text of the last word of each type and value, as Vocabulary::WordTextOf gives it, found
// in one pass: for the walks and listings that name a word for every record they show.
class WordTexts {
 public:
  explicit WordTexts(const Vocabulary& vocabulary) {
    texts_.reserve(vocabulary.Count());
    for (const MGameVocab& word : vocabulary.All()) texts_[Key(word.value, word.type)] = word.text;
  }

  // Empty when no word has this value and type.
  std::string_view TextOf(Id value, WordType type) const {
    const auto it = texts_.find(Key(value, type));
    return it == texts_.end() ? std::string_view() : std::string_view(it->second);
  }

 private:
  static std::uint32_t Key(Id value, WordType type) {
    return (static_cast<std::uint32_t>(type) << 16) | value;
  }

  std::unordered_map<std::uint32_t, std::string> texts_;
};

}  // namespace fw
