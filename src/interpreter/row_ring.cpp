/*
 * Enlarges a full ring, turning it first so that the new slot follows the newest row.
 */
#include "interpreter/row_ring.h"

#include <algorithm>

namespace fw {

void RowRing::Grow() {
  std::rotate(slots_.begin(), slots_.begin() + static_cast<std::ptrdiff_t>(head_), slots_.end());
  head_ = 0;
  slots_.emplace_back();
}

}  // namespace fw
