#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "interpreter/screen_rows.h"
#include "interpreter/session_output.h"
#include "interpreter/stream_screen.h"
#include "interpreter/word_wrap.h"

namespace fw::web {

// The terminal player's default width, at which a saved transcript replays without options.
inline constexpr int kTranscriptWidth = 80;

// The transcript's text, in the terminal player's format, UTF-8.
class TranscriptText final : public SessionOutput {
 public:
  void Line(std::string_view text) override;
  void Input(std::string_view line) override;
  void ClearScreen() override {}
  void Beep() override {}
  const std::string& Text() const { return text_; }
  void Clear() { text_.clear(); }

 private:
  std::string text_;
};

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
  void Answered(std::string_view answer) { text_.Input(answer); }
  // The session so far, the last row with it.
  const std::string& Text();

 private:
  CharacterMeasure measure_;
  TranscriptText text_;
  std::optional<StreamScreen> screen_;
  std::optional<ScreenRows> rows_;
};

}  // namespace fw::web
