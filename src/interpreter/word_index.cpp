#include "interpreter/word_index.h"

#include <bit>
#include <functional>

namespace fw {
namespace {

constexpr std::uint64_t kPositionMask = 0xFFFFFFFFu;

std::uint64_t HashOf(std::string_view text) { return std::hash<std::string_view>{}(text); }
std::uint64_t TagOf(std::uint64_t hash) { return hash & ~kPositionMask; }

// Ahead by this many words, the slot a word will need is fetched into the cache while earlier
// words are placed: a big vocabulary's table is far larger than any cache.
constexpr std::size_t kPrefetchDistance = 16;

}  // namespace

// The slot that holds this text, or the empty slot where it would go.
std::size_t WordIndex::SlotOf(std::uint64_t hash, std::string_view text) const {
  const std::uint64_t tag = TagOf(hash);
  for (std::size_t i = hash & mask_;; i = (i + 1) & mask_) {
    const std::uint64_t slot = slots_[i];
    if (slot == 0) return i;
    if ((slot & ~kPositionMask) == tag && (*words_)[(slot & kPositionMask) - 1].text == text) {
      return i;
    }
  }
}

void WordIndex::Build(const Vocabulary& vocabulary) {
  const std::vector<MGameVocab>& words = vocabulary.All();
  words_ = &words;
  // At most three slots in four taken, so probes stay short.
  const std::size_t capacity = std::bit_ceil(words.size() + words.size() / 3 + 1);
  slots_.assign(capacity, 0);
  mask_ = capacity - 1;
  std::vector<std::uint64_t> hashes(std::min(words.size(), kPrefetchDistance));
  for (std::size_t i = 0; i < hashes.size(); ++i) hashes[i] = HashOf(words[i].text);
  for (std::size_t pos = 0; pos < words.size(); ++pos) {
    const std::uint64_t hash = hashes[pos % kPrefetchDistance];
    if (const std::size_t ahead = pos + kPrefetchDistance; ahead < words.size()) {
      const std::uint64_t next = HashOf(words[ahead].text);
      hashes[pos % kPrefetchDistance] = next;
      __builtin_prefetch(&slots_[next & mask_], 1);
    }
    // A later word with the same text takes the slot over, as the vocabulary's lookups find the
    // last one.
    slots_[SlotOf(hash, words[pos].text)] = TagOf(hash) | (pos + 1);
  }
}

const WordIndex::Word* WordIndex::Find(std::string_view text) const {
  if (words_ == nullptr) return nullptr;
  const std::uint64_t slot = slots_[SlotOf(HashOf(text), text)];
  return slot == 0 ? nullptr : &(*words_)[(slot & kPositionMask) - 1];
}

bool WordIndex::IsConjunction(std::string_view text) const {
  const Word* word = Find(text);
  return word != nullptr && word->type == kConjunction;
}

}  // namespace fw
