#pragma once

#include <algorithm>
#include <vector>

#include "core/ids.h"

namespace fw {

// Sorts by a key, stably: the order repeated neighbour exchanges would give, without their cost.
// After the common append of one record only that record moves.
template <typename Record, typename Key>
void StableSortBy(std::vector<Record>& items, Key key) {
  const auto less = [&key](const Record& a, const Record& b) { return key(a) < key(b); };
  const auto sorted_end = std::is_sorted_until(items.begin(), items.end(), less);
  if (sorted_end == items.end()) return;
  if (sorted_end + 1 == items.end()) {
    const auto place = std::upper_bound(items.begin(), sorted_end, *sorted_end, less);
    std::rotate(place, sorted_end, items.end());
    return;
  }
  std::stable_sort(items.begin(), items.end(), less);
}

// Lowest number from 1 to 65500 that no record has; 65535 when all are taken.
template <typename Record, typename NumberOf>
Id LowestFreeNumber(const std::vector<Record>& items, NumberOf number_of) {
  if (items.empty()) return 1;
  std::vector<bool> used(kMaxNumber + 1, false);
  for (const Record& r : items) {
    const Id n = number_of(r);
    if (n <= kMaxNumber) used[n] = true;
  }
  for (std::size_t n = 1; n <= kMaxNumber; ++n) {
    if (!used[n]) return static_cast<Id>(n);
  }
  return kNotFound;
}

}  // namespace fw
