#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/screen_rows.h"
#include "interpreter/stream_screen.h"
#include "interpreter/transcript_lines.h"
#include "interpreter/word_wrap.h"

namespace fw::web {

// The terminal player's default width, at which a saved transcript replays without options.
inline constexpr int kTranscriptWidth = 80;

// The session as the terminal player writes it at its default width, whatever the page's width,
// so that `fablewright-play --check` replays a saved transcript without options: the game's
// texts are wrapped a second time, into rows of their own.
class SessionTranscript {
 public:
  SessionTranscript();

  // A new game: a new transcript.
  void Restart();
  // The game printed a text, or cleared the screen.
  void Printed(std::string_view text, bool ends_line) { rows_->AddText(text, ends_line); }
  void Cleared() { rows_->Cls(); }
  // The player typed a line (UTF-8, as typed), before the output it causes.
  void Typed(std::string_view line);
  // A box's text (Windows-1252), then the player's answer to it.
  void Box(std::string_view text);
  void Answered(std::string_view answer) { out_.Input(answer); }
  // The session so far as a transcript holds its lines, the last row with it.
  const std::vector<std::string>& Lines();

 private:
  CharacterMeasure measure_;
  std::vector<std::string> lines_;
  TranscriptLines out_{lines_};
  std::optional<StreamScreen> screen_;
  std::optional<ScreenRows> rows_;
};

}  // namespace fw::web
