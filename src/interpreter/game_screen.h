#pragma once

#include <cstdint>
#include <string_view>

namespace fw {

struct Rgb {
  std::uint8_t red = 0;
  std::uint8_t green = 0;
  std::uint8_t blue = 0;

  friend bool operator==(const Rgb&, const Rgb&) = default;
};

// The game screen as the interpreter prints to it. The play window, the terminal player and the
// tests each provide one; RowScreen (row_screen.h) gives every one of them the same row model.
class GameScreen {
 public:
  virtual ~GameScreen() = default;

  // Prints a text. ends_line true completes its row; false leaves the row open, so the next text
  // continues it. The text "^^^^^" prints an empty row. Line breaks inside the text start rows.
  virtual void AddText(std::string_view text, bool ends_line) = 0;
  // Removes every row; whether the last row was left open is kept.
  virtual void Cls() = 0;
  // True when the last text printed completed its row.
  virtual bool LineComplete() const = 0;
  virtual void SetLineComplete(bool complete) = 0;

  virtual void SetBackground(Rgb colour) = 0;
  virtual void SetForeground(Rgb colour) = 0;
  // The system's default alert sound, once.
  virtual void Beep() = 0;
};

}  // namespace fw
