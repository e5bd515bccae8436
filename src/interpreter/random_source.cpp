/*
 * Draws the game's chance numbers, either from an engine reseeded from the clock at each draw or
 * from one that keeps its state.
 */
#include "interpreter/random_source.h"

#include <chrono>

namespace fw {
namespace {

constexpr std::int64_t kMillisecondsPerDay = 24LL * 60 * 60 * 1000;

std::uint32_t DrawBelow(std::minstd_rand& engine, std::uint32_t bound) {
  // Without this, bound - 1 would wrap to 4294967295 and open the full range; a bound of 6 gives 0
  // to 5.
  if (bound == 0) return 0;
  return std::uniform_int_distribution<std::uint32_t>(0, bound - 1)(engine);
}

std::uint32_t MillisecondOfDay() {
  const auto now = std::chrono::system_clock::now().time_since_epoch();
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(now).count();
  // The remainder is at most 86399999, which fits 32 bits.
  return static_cast<std::uint32_t>(ms % kMillisecondsPerDay);
}

}  // namespace

std::uint32_t ClockSeed() {
  return static_cast<std::uint32_t>(std::chrono::system_clock::now().time_since_epoch() /
                                    std::chrono::milliseconds(1));
}

std::uint32_t ClockRandom::Draw(std::uint32_t bound) {
  // minstd_rand refuses a zero seed by treating it as 1, so midnight is no special case.
  std::minstd_rand engine(MillisecondOfDay());
  return DrawBelow(engine, bound);
}

std::uint32_t SeededRandom::Draw(std::uint32_t bound) { return DrawBelow(engine_, bound); }

}  // namespace fw
