#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ids.h"

namespace fw {

// Flags with a meaning the interpreter itself keeps.
inline constexpr Id kFlagCarried = 2;
inline constexpr Id kFlagWorn = 3;
inline constexpr Id kFlagLocation = 4;
inline constexpr Id kFlagTurns = 5;
inline constexpr Id kFlagVerb = 16;
inline constexpr Id kFlagNoun1 = 17;
inline constexpr Id kFlagAdjective1 = 18;
inline constexpr Id kFlagAdverb = 19;
inline constexpr Id kFlagPreposition = 20;
inline constexpr Id kFlagNoun2 = 21;
inline constexpr Id kFlagAdjective2 = 22;
inline constexpr Id kFlagScore = 27;
inline constexpr Id kFlagCarriedWeight = 28;

// Both stores are 100 blocks of 655 slots: numbers 0 to 65499.
inline constexpr std::size_t kBlockSlots = 655;
inline constexpr std::size_t kBlockCount = 100;
inline constexpr std::int64_t kStoreSize = kBlockSlots * kBlockCount;

// A number outside 0 to 65499 names no slot: it reads 0 (or off) and a write to it is ignored.
// Only a damaged table file can hold one, and nothing else in the store may change because of it.
inline bool InStore(std::int64_t n) { return n >= 0 && n < kStoreSize; }
// Where number n (in the store) lives: its block and its slot in that block.
inline std::size_t StoreBlock(std::int64_t n) { return static_cast<std::size_t>(n) / kBlockSlots; }
inline std::size_t StoreSlot(std::int64_t n) { return static_cast<std::size_t>(n) % kBlockSlots; }

struct FlagArray {
  std::array<std::uint16_t, kBlockSlots> slots{};
};

class MGameFlags {
 public:
  MGameFlags() : blocks_(kBlockCount) {}

  std::uint16_t Get(std::int64_t n) const {
    if (!InStore(n)) return 0;
    return blocks_[StoreBlock(n)].slots[StoreSlot(n)];
  }
  // Keeps the low 16 bits: a counter taken below 0 wraps to 65535.
  void Set(std::int64_t n, std::int64_t value) {
    if (!InStore(n)) return;
    blocks_[StoreBlock(n)].slots[StoreSlot(n)] = static_cast<std::uint16_t>(value & 0xFFFF);
  }

 private:
  std::vector<FlagArray> blocks_;
};

struct BulbArray {
  std::array<std::uint8_t, kBlockSlots> slots{};  // 1 on, 0 off
};

class MGameBulbs {
 public:
  MGameBulbs() : blocks_(kBlockCount) {}

  bool Get(std::int64_t n) const {
    if (!InStore(n)) return false;
    return blocks_[StoreBlock(n)].slots[StoreSlot(n)] != 0;
  }
  void TurnOn(std::int64_t n) { Put(n, 1); }
  void TurnOff(std::int64_t n) { Put(n, 0); }

 private:
  void Put(std::int64_t n, std::uint8_t value) {
    if (InStore(n)) blocks_[StoreBlock(n)].slots[StoreSlot(n)] = value;
  }

  std::vector<BulbArray> blocks_;
};

}  // namespace fw
