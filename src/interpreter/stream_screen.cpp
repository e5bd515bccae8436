#include "interpreter/stream_screen.h"

#include "core/string_copy.h"

namespace fw {

void StreamScreen::ShowLastRow() {
  if (has_last_ && !last_written_) out_.Line(last_);
  last_written_ = true;
}

// The row before the new one can no longer change: it goes out now.
void StreamScreen::RowAdded(std::string_view row) {
  ShowLastRow();
  // The row is never this buffer.
  CopyInto(last_, row);
  has_last_ = true;
  last_written_ = false;
}

void StreamScreen::Cleared() {
  ShowLastRow();
  has_last_ = false;
  out_.ClearScreen();
}

}  // namespace fw
