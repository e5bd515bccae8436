#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "advance_wrap.h"
#include "core/error.h"
#include "database/project.h"
#include "interpreter/game.h"
#include "interpreter/player_questions.h"
#include "interpreter/random_source.h"
#include "interpreter/row_screen.h"
#include "session_output.h"
#include "terminal_screen.h"

namespace fw::web {

// What the page does for a game: its in-page boxes and its sound. Texts are UTF-8.
class PageHost {
 public:
  virtual ~PageHost() = default;
  virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
  virtual void ShowKeyBox(const std::string& title, const std::string& text) = 0;
  virtual void Beep() = 0;
};

// The transcript of a session, in the terminal player's format, so that
// `fablewright-play --check` replays it.
class TranscriptText final : public play::SessionOutput {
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

// The web page's game: the same Game and row screen as the play window, the page's boxes for
// its questions, and a transcript kept beside the screen. Every screen row carries a serial
// number, new for each row the screen appends, so that the page can add only the new rows.
class WebSession final : public GameScreen, public PlayerQuestions {
 public:
  WebSession(std::filesystem::path dir, PageHost& host, std::optional<std::uint32_t> seed);
  ~WebSession() override;

  // Reads the project as the terminal player does; the first failure's text.
  Status Load();
  // The screen's font widths, its width in the same unit, and R, the rows that fit.
  void SetMetrics(const AdvanceWrap::Advances& advances, float width, int rows);

  // A new game, as the play window's opening; a new transcript too.
  void Open();
  // Enter in the input field with its text (UTF-8, as typed; the field's capitals are applied).
  TurnEnd Turn(std::string_view typed);

  const std::deque<std::string>& Rows() const { return screen_.Rows(); }
  std::uint32_t Serial(std::size_t row) const { return serials_[row]; }
  Rgb Background() const { return screen_.Background(); }
  Rgb Foreground() const { return screen_.Foreground(); }
  // The session so far, the screen's last row with it.
  const std::string& Transcript();

  // GameScreen: the row screen and the transcript's screen together.
  void AddText(std::string_view text, bool ends_line) override;
  void Cls() override;
  bool LineComplete() const override { return screen_.LineComplete(); }
  void SetLineComplete(bool complete) override;
  void SetBackground(Rgb colour) override { screen_.SetBackground(colour); }
  void SetForeground(Rgb colour) override { screen_.SetForeground(colour); }
  void Beep() override { host_.Beep(); }

  // PlayerQuestions: the page's boxes; the transcript gets the box's text and the answer.
  bool AskYesNo(std::string_view title, std::string_view text) override;
  void ShowKeyBox(std::string_view title, std::string_view text) override;

 private:
  void TranscriptBox(std::string_view text);

  std::filesystem::path dir_;
  PageHost& host_;
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Project> project_;
  AdvanceWrap wrap_;
  int capacity_ = 24;
  std::size_t wrapped_rows_ = 0;  // rows the wrap has made, counted to give them serials
  RowScreen screen_;
  std::deque<std::uint32_t> serials_;
  std::uint32_t next_serial_ = 1;
  TranscriptText transcript_;
  std::optional<play::TerminalScreen> transcript_screen_;
  std::unique_ptr<Game> game_;
};

// The input field's rule: capitals as typed, and only characters the project files can hold.
// The field's new text (UTF-8), or why it is refused.
std::expected<std::string, Error> FieldCapitals(std::string_view typed);

}  // namespace fw::web
