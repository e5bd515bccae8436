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
    // One shift of the records after its place: a third of the moves a rotation makes.
    const auto place = std::upper_bound(items.begin(), sorted_end, *sorted_end, less);
    Record last = std::move(*sorted_end);
    std::move_backward(place, sorted_end, items.end());
    *place = std::move(last);
    return;
  }
  std::stable_sort(items.begin(), items.end(), less);
}

// Lowest number from 1 to 65500 that no record has; 65535 when all are taken.
template <typename Record, typename NumberOf>
Id LowestFreeNumber(const std::vector<Record>& items, NumberOf number_of) {
  if (items.empty()) return 1;
  // One byte per number: setting and finding marks is then plain memory work.
  std::vector<unsigned char> used(kMaxNumber + 1, 0);
  for (const Record& r : items) {
    const Id n = number_of(r);
    if (n <= kMaxNumber) used[n] = 1;
  }
  const auto free = std::find(used.begin() + 1, used.end(), 0);
  return free == used.end() ? kNotFound : static_cast<Id>(free - used.begin());
}

}  // namespace fw
