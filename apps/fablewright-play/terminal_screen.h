#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "interpreter/game_screen.h"
#include "interpreter/screen_rows.h"
#include "session_output.h"

namespace fw::play {

// The game screen as a stream of rows. It keeps the row model of the play window, but of the
// screen only the last row, the one a later text may still continue; every row before it is
// final and has gone to the output. Colours have no place in a stream of lines and are ignored.
class TerminalScreen final : public GameScreen {
 public:
  // width 0 never wraps.
  TerminalScreen(int width, SessionOutput& out)
      : width_(width > 0 ? static_cast<std::size_t>(width) : 0), out_(out) {}

  void AddText(std::string_view text, bool ends_line) override;
  void Cls() override;
  bool LineComplete() const override { return line_complete_; }
  void SetLineComplete(bool complete) override { line_complete_ = complete; }
  void SetBackground(Rgb) override {}
  void SetForeground(Rgb) override {}
  void Beep() override { out_.Beep(); }

  // Writes the last row if it has not gone out yet: the player is about to be asked for input,
  // so it must be seen. It stays the last row; should a later text continue it, the continued
  // row goes out again, whole.
  void ShowLastRow();

 private:
  void PushRow(std::string_view row);
  void AddWrapped(std::string_view line);

  std::size_t width_;  // 0 never wraps
  SessionOutput& out_;
  bool line_complete_ = true;
  bool has_last_ = false;      // the screen holds at least one row
  bool last_written_ = false;  // the last row has already gone to the output
  std::string last_;
  std::string joined_;  // reused for an open row and the text that continues it
};

}  // namespace fw::play
