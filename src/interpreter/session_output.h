#pragma once

#include <string_view>

namespace fw {

// Where a session's rows and box texts go, in Windows-1252 as the game holds them: the terminal,
// the transcript being recorded, the transcript being checked.
class SessionOutput {
 public:
  virtual ~SessionOutput() = default;
  // One finished row, or one line of a question's text.
  virtual void Line(std::string_view text) = 0;
  // A line the player typed, before the output it causes.
  virtual void Input(std::string_view line) = 0;
  virtual void ClearScreen() = 0;
  virtual void Beep() = 0;
};

}  // namespace fw
