#include "session_transcript.h"

#include "core/cp1252.h"

namespace fw::web {
namespace {

// The terminal player's defaults: its width, and its R, which bounds only the rows kept.
constexpr int kTranscriptRows = 25;

}  // namespace

void TranscriptText::Line(std::string_view text) {
  text_ += Cp1252ToUtf8(text);
  text_ += '\n';
}

void TranscriptText::Input(std::string_view line) {
  text_ += "> ";
  text_ += line;
  text_ += '\n';
}

SessionTranscript::SessionTranscript() : measure_(kTranscriptWidth) { Restart(); }

void SessionTranscript::Restart() {
  text_.Clear();
  screen_.emplace(text_);
  rows_.emplace(measure_, [] { return kTranscriptRows; });
  rows_->SetView(&*screen_);
}

// The last row must be seen before the input, as on the terminal.
void SessionTranscript::Typed(std::string_view line) {
  screen_->ShowLastRow();
  text_.Input(line);
}

void SessionTranscript::Box(std::string_view text) {
  screen_->ShowLastRow();
  ForEachLine(text, [this](std::string_view line) { text_.Line(line); });
}

// The last row goes out as it would at the next input, and only once.
const std::string& SessionTranscript::Text() {
  screen_->ShowLastRow();
  return text_.Text();
}

}  // namespace fw::web
