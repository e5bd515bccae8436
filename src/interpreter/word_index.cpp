#include "interpreter/word_index.h"

namespace fw {

void WordIndex::Build(const Vocabulary& vocabulary) {
  words_.clear();
  words_.reserve(vocabulary.Count());
  // Later words overwrite earlier ones with the same text, as the vocabulary's own lookups do.
  for (const MGameVocab& word : vocabulary.All()) words_[word.text] = Word{word.type, word.value};
}

const WordIndex::Word* WordIndex::Find(std::string_view text) const {
  const auto it = words_.find(text);
  return it == words_.end() ? nullptr : &it->second;
}

bool WordIndex::IsConjunction(std::string_view text) const {
  const Word* word = Find(text);
  return word != nullptr && word->type == kConjunction;
}

}  // namespace fw
