#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <span>
#include <vector>

namespace fw {

// Replaces `count` records from `pos` with `with`: the one way an edit's change is put back or
// done again, record for record.
template <typename Record>
void SpliceRecords(std::vector<Record>& items, std::size_t pos, std::size_t count,
                   std::span<const Record> with) {
  const auto first = items.begin() + static_cast<std::ptrdiff_t>(pos);
  const std::size_t common = std::min(count, with.size());
  std::copy_n(with.begin(), common, first);
  const auto rest = first + static_cast<std::ptrdiff_t>(common);
  if (count > common) {
    items.erase(rest, rest + static_cast<std::ptrdiff_t>(count - common));
  } else {
    items.insert(rest, with.begin() + static_cast<std::ptrdiff_t>(common), with.end());
  }
}

}  // namespace fw
