#pragma once

#include <cstdint>
#include <random>

#include "interpreter/random_source.h"

namespace fw::web {

// The terminal player's seeded draws, made the same in every C++ library: minstd_rand scaled
// down to the bound as GCC's library scales it, whereas each library has its own
// uniform_int_distribution. A page opened with a seed then plays the game exactly as
// `fablewright-play --seed` does.
class PortableSeededRandom final : public RandomSource {
 public:
  explicit PortableSeededRandom(std::uint32_t seed) : engine_(seed) {}

  std::uint32_t Draw(std::uint32_t bound) override {
    if (bound == 0) return 0;
    constexpr std::uint64_t kRange = std::minstd_rand::max() - std::minstd_rand::min();
    const std::uint64_t wanted = bound;  // bound - 1 + 1
    const std::uint64_t scaling = kRange / wanted;
    const std::uint64_t past = wanted * scaling;
    std::uint64_t drawn = 0;
    do {
      drawn = engine_() - std::minstd_rand::min();
    } while (drawn >= past);
    return static_cast<std::uint32_t>(drawn / scaling);
  }

 private:
  std::minstd_rand engine_;
};

}  // namespace fw::web
