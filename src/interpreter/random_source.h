#pragma once

#include <cstdint>
#include <random>

namespace fw {

// Whole numbers for the game's chance tests and random flags.
class RandomSource {
 public:
  virtual ~RandomSource() = default;
  // A number from 0 to bound - 1, uniformly; 0 when bound is 0.
  virtual std::uint32_t Draw(std::uint32_t bound) = 0;
};

// A seed taken from the clock (milliseconds since the epoch, cut to 32 bits), for a game whose
// record must replay: the record keeps the seed.
std::uint32_t ClockSeed();

// Reseeds from the time of day, in milliseconds, at every draw: two draws within the same
// millisecond give the same number, which games written for this interpreter expect.
class ClockRandom final : public RandomSource {
 public:
  std::uint32_t Draw(std::uint32_t bound) override;
};

// One generator seeded once: a repeatable sequence for the terminal player and the tests.
class SeededRandom final : public RandomSource {
 public:
  explicit SeededRandom(std::uint32_t seed) : engine_(seed) {}
  std::uint32_t Draw(std::uint32_t bound) override;

 private:
  std::minstd_rand engine_;
};

}  // namespace fw
