#pragma once

#include <string_view>

#include "interpreter/player_questions.h"
#include "player_input.h"
#include "session_output.h"
#include "terminal_screen.h"

namespace fw::play {

// The game's boxes in a stream of lines: the box's text is written as lines, and the next input
// line answers it. A question is answered Yes by a line starting with Y or y; any other line, or
// the end of input, is No. The key box takes one line, whatever it holds.
class TerminalQuestions final : public PlayerQuestions {
 public:
  TerminalQuestions(PlayerInput& input, TerminalScreen& screen, SessionOutput& out)
      : input_(input), screen_(screen), out_(out) {}

  bool AskYesNo(std::string_view title, std::string_view text) override;
  void ShowKeyBox(std::string_view title, std::string_view text) override;

 private:
  void WriteText(std::string_view text);

  PlayerInput& input_;
  TerminalScreen& screen_;
  SessionOutput& out_;
};

}  // namespace fw::play
