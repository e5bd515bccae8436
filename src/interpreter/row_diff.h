#pragma once

#include <cstddef>
#include <string_view>

#include "interpreter/screen_view.h"

namespace fw {

// For a view that shows every row of the screen: follows the rows that come and go between two
// redraws, and says at the redraw how to bring the shown rows up to the screen's with the least
// change. Only the rows that are new are added, so a screen reader hears just those.
class RowDiff {
 public:
  struct Update {
    std::size_t drop_top = 0;     // shown rows to remove from the top
    std::size_t drop_bottom = 0;  // shown rows to remove from the bottom, after those
    std::size_t append = 0;       // the screen's last rows, to add at the bottom

    friend bool operator==(const Update&, const Update&) = default;
  };

  void RowAdded() { ++end_; }
  void LastRowTaken();
  void TopRowsDropped(std::size_t count) { begin_ += count; }
  void Cleared() { begin_ = end_; }

  // What has changed since the last redraw; from now on the view shows the screen's rows.
  Update Take();

 private:
  // Every row is numbered in the order it was added; a row taken back gives its number to the
  // next. The view shows rows [shown_begin_, shown_end_), the screen holds [begin_, end_), and
  // every row from low_ on may have been taken back and added anew since the last redraw.
  std::size_t shown_begin_ = 0;
  std::size_t shown_end_ = 0;
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  std::size_t low_ = 0;
};

}  // namespace fw
