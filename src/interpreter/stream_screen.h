#pragma once

#include <string>
#include <string_view>

#include "interpreter/screen_view.h"
#include "interpreter/session_output.h"

namespace fw {

// A terminal's classic height. A stream of rows does not depend on R; it only bounds the rows the
// screen keeps.
inline constexpr int kStreamRows = 25;

// The game screen as a stream of rows. Of the screen's rows it keeps only the last, the one a
// later text may still continue; every row before it is final and has gone to the output.
// Colours have no place in a stream of lines and are ignored.
class StreamScreen final : public ScreenView {
 public:
  explicit StreamScreen(SessionOutput& out) : out_(out) {}

  void RowAdded(std::string_view row) override;
  void LastRowTaken() override { has_last_ = false; }
  void Cleared() override;
  void Beep() override { out_.Beep(); }

  // Writes the last row if it has not gone out yet: the player is about to be asked for input,
  // so it must be seen. It stays the last row; should a later text continue it, the continued
  // row goes out again, whole.
  void ShowLastRow();

 private:
  SessionOutput& out_;
  bool has_last_ = false;      // the screen holds at least one row
  bool last_written_ = false;  // the last row has already gone to the output
  std::string last_;
};

}  // namespace fw
