#include "terminal_screen.h"

namespace fw::play {

void TerminalScreen::ShowLastRow() {
  if (has_last_ && !last_written_) out_.Line(last_);
  last_written_ = true;
}

// The row before the new one can no longer change: it goes out now.
void TerminalScreen::PushRow(std::string_view row) {
  ShowLastRow();
  last_.assign(row);
  has_last_ = true;
  last_written_ = false;
}

void TerminalScreen::AddWrapped(std::string_view line) {
  if (width_ == 0) {
    PushRow(line);
    return;
  }
  ForEachWrappedRow(line, width_, [this](std::string_view row) { PushRow(row); });
}

// The same steps as the play window's row model, see ScreenRows::AddText.
void TerminalScreen::AddText(std::string_view text, bool ends_line) {
  if (text == ScreenRows::kNewlineMarker) {
    PushRow(" ");
    return;
  }
  std::string_view s = text;
  if (!line_complete_ && has_last_) {
    joined_.assign(last_);
    joined_.append(text);
    s = joined_;
    has_last_ = false;  // the open row is taken off the screen to be wrapped again
  }
  line_complete_ = ends_line;
  ForEachLine(s, [this](std::string_view line) { AddWrapped(line); });
}

void TerminalScreen::Cls() {
  ShowLastRow();
  has_last_ = false;
  out_.ClearScreen();
}

}  // namespace fw::play
