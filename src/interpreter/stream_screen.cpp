#include "interpreter/stream_screen.h"

#include <cstring>

namespace fw {

void StreamScreen::ShowLastRow() {
  if (has_last_ && !last_written_) out_.Line(last_);
  last_written_ = true;
}

// The row before the new one can no longer change: it goes out now.
void StreamScreen::RowAdded(std::string_view row) {
  ShowLastRow();
  // Copied straight in: the row is never this buffer, which assign must allow for.
#if defined(__cpp_lib_string_resize_and_overwrite)
  last_.resize_and_overwrite(row.size(), [row](char* buffer, std::size_t) {
    if (!row.empty()) std::memcpy(buffer, row.data(), row.size());
    return row.size();
  });
#else  // the WebAssembly build's older C++ library
  last_.assign(row.data(), row.size());
#endif
  has_last_ = true;
  last_written_ = false;
}

void StreamScreen::Cleared() {
  ShowLastRow();
  has_last_ = false;
  out_.ClearScreen();
}

}  // namespace fw
