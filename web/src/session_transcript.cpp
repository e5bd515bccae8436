#include "session_transcript.h"

namespace fw::web {

SessionTranscript::SessionTranscript() : measure_(kTranscriptWidth) { Restart(); }

void SessionTranscript::Restart() {
  lines_.clear();
  screen_.emplace(out_);
  rows_.emplace(measure_, [] { return kStreamRows; });
  rows_->SetView(&*screen_);
}

// The last row must be seen before the input, as on the terminal.
void SessionTranscript::Typed(std::string_view line) {
  screen_->ShowLastRow();
  out_.Input(line);
}

void SessionTranscript::Box(std::string_view text) {
  screen_->ShowLastRow();
  ForEachLine(text, [this](std::string_view line) { out_.Line(line); });
}

// The last row goes out as it would at the next input, and only once.
const std::vector<std::string>& SessionTranscript::Lines() {
  screen_->ShowLastRow();
  return lines_;
}

}  // namespace fw::web
