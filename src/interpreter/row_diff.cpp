/*
 * Boils the row changes between two redraws down to one update.
 */
#include "interpreter/row_diff.h"

#include <algorithm>

namespace fw {

void RowDiff::LastRowTaken() {
  --end_;
  low_ = std::min(low_, end_);
}

RowDiff::Update RowDiff::Take() {
  const std::size_t keep_begin = std::max(shown_begin_, begin_);
  const std::size_t keep_end = std::min(shown_end_, low_);
  Update update;
  if (keep_begin >= keep_end) {
    update = {shown_end_ - shown_begin_, 0, end_ - begin_};
  } else {
    // Shown [0, 5), one row taken back, two added: low_ 4 and end_ 6 give drop_bottom 1, append 2.
    update = {keep_begin - shown_begin_, shown_end_ - keep_end, end_ - keep_end};
  }
  shown_begin_ = begin_;
  shown_end_ = end_;
  low_ = end_;
  return update;
}

}  // namespace fw
