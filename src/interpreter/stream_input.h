#pragma once

#include <string>

#include "interpreter/line_source.h"
#include "interpreter/session_output.h"
#include "interpreter/stream_screen.h"

namespace fw {

// Every line the session takes from the player, whether for the input field or to answer a box:
// the screen's last row is shown first, and the line goes into the transcript before the output
// it causes.
class StreamInput {
 public:
  StreamInput(LineSource& source, StreamScreen& screen, SessionOutput& out)
      : source_(source), screen_(screen), out_(out) {}

  // The line as typed (UTF-8), or nothing at the end of input.
  const std::string* Next();

 private:
  LineSource& source_;
  StreamScreen& screen_;
  SessionOutput& out_;
  std::string line_;
};

}  // namespace fw
