#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/ids.h"
#include "database/vocabulary.h"

namespace fw {

// The vocabulary by text, for the parser: each lookup answers as the last word with that text
// in the vocabulary would. Built at game start; the vocabulary cannot change during a game
// (the play window is modal), and a linear scan per word would cost a turn dearly.
class WordIndex {
 public:
  struct Word {
    WordType type = kNoType;
    Id value = 0;
  };

  void Build(const Vocabulary& vocabulary);

  // nullptr when no word has this text.
  const Word* Find(std::string_view text) const;
  bool WordExists(std::string_view text) const { return Find(text) != nullptr; }
  bool IsConjunction(std::string_view text) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>{}(text);
    }
  };
  std::unordered_map<std::string, Word, Hash, std::equal_to<>> words_;
};

}  // namespace fw
