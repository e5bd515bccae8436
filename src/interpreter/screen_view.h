#pragma once

#include <cstddef>
#include <string_view>

#include "interpreter/game_screen.h"

namespace fw {

// What a front end hears of the game screen as the game prints: the rows as they come and go,
// the colours and the beep. Each front end draws from it what it can show: the play window its
// text area, the terminal player a stream of lines. Rows are Windows-1252 bytes.
class ScreenView {
 public:
  virtual ~ScreenView() = default;

  // A row was added at the bottom.
  virtual void RowAdded(std::string_view /*row*/) {}
  // The bottom row, left open, was taken off to be wrapped again with the text that continues it.
  virtual void LastRowTaken() {}
  // Rows scrolled off the top and are gone.
  virtual void TopRowsDropped(std::size_t /*count*/) {}
  // Every row went (CLS, a game's start).
  virtual void Cleared() {}
  virtual void ColoursChanged(Rgb /*background*/, Rgb /*foreground*/) {}
  // The system's default alert sound, once.
  virtual void Beep() {}
};

}  // namespace fw
