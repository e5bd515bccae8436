#pragma once

namespace fw {

// The switches that carry the outcome of an item to its entry, its table, the phrase loop and
// the play window.
struct PlayState {
  bool EndGame = false;    // END ran during the current input line
  bool PlayAgain = false;  // the player's answer to END's question
  bool Done = false;       // stop the current entry and its table
  bool NewText = false;    // discard the rest of the current input
};

}  // namespace fw
