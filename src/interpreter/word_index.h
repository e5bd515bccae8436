#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "database/vocabulary.h"

namespace fw {

// The vocabulary by text, for the parser: each lookup answers as the last word with that text
// in the vocabulary would. Built at game start in one pass over the words; the vocabulary cannot
// change during a game (the play window is modal), and a linear scan per word would cost a turn
// dearly. It refers to the vocabulary's own words rather than copying them, so a vocabulary of
// millions of words costs eight bytes a slot and no allocation per word.
class WordIndex {
 public:
  using Word = MGameVocab;

  void Build(const Vocabulary& vocabulary);

  // nullptr when no word has this text.
  const Word* Find(std::string_view text) const;
  bool WordExists(std::string_view text) const { return Find(text) != nullptr; }
  bool IsConjunction(std::string_view text) const;

 private:
  // Open addressing with linear probing. A slot holds the high half of the word's hash above
  // its position + 1 (0 is an empty slot), so a probe rarely needs to compare texts.
  std::size_t SlotOf(std::uint64_t hash, std::string_view text) const;

  std::vector<std::uint64_t> slots_;
  std::size_t mask_ = 0;
  const std::vector<MGameVocab>* words_ = nullptr;
};

}  // namespace fw
