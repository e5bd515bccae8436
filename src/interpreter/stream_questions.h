#pragma once

#include <string_view>

#include "interpreter/player_questions.h"
#include "interpreter/session_output.h"
#include "interpreter/stream_input.h"
#include "interpreter/stream_screen.h"

namespace fw {

// The game's boxes in a stream of lines: the box's text is written as lines, and the next input
// line answers it. A question is answered Yes by a line starting with Y or y; any other line, or
// the end of input, is No. The key box takes one line, whatever it holds.
class StreamQuestions final : public PlayerQuestions {
 public:
  StreamQuestions(StreamInput& input, StreamScreen& screen, SessionOutput& out)
      : input_(input), screen_(screen), out_(out) {}

  bool AskYesNo(std::string_view title, std::string_view text) override;
  void ShowKeyBox(std::string_view title, std::string_view text) override;

 private:
  void WriteText(std::string_view text);

  StreamInput& input_;
  StreamScreen& screen_;
  SessionOutput& out_;
};

}  // namespace fw
