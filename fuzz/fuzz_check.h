/*
 * Gives fuzz targets a check that, unlike assert, stays active when NDEBUG is defined, plus
 * helpers that view raw input as text and compare or order-check record vectors.
 */
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string_view>
#include <vector>

// A broken promise of the code under test: say which, and abort so that libFuzzer keeps the input.
#define FW_FUZZ_CHECK(condition)                                                         \
  do {                                                                                   \
    if (!(condition)) {                                                                  \
      std::fprintf(stderr, "%s:%d: check failed: %s\n", __FILE__, __LINE__, #condition); \
      std::abort();                                                                      \
    }                                                                                    \
  } while (false)

namespace fw::fuzz {

// The view borrows the bytes, so it must not outlive data; it may hold zero bytes and has no
// terminator.
inline std::string_view AsText(const std::uint8_t* data, std::size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

template <typename Record, typename Same>
bool SameRecords(const std::vector<Record>& a, const std::vector<Record>& b, Same same) {
  // Sizes go first because this std::equal reads as many items from b as a has, and would run past
  // a shorter b.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), same);
}

// Ascending by number, no number twice.
template <typename Record, typename NumberOf>
bool StrictlyAscending(const std::vector<Record>& records, NumberOf number_of) {
  // Searches for a neighbouring pair that fails to rise: 1, 2, 5 has none and passes, 1, 2, 2
  // stops at the equal pair; empty or single-item vectors pass.
  return std::adjacent_find(records.begin(), records.end(), [&](const Record& x, const Record& y) {
           return number_of(x) >= number_of(y);
         }) == records.end();
}

}  // namespace fw::fuzz
