#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "database/project.h"
#include "interpreter/play_presenter.h"
#include "interpreter/player_questions.h"
#include "interpreter/random_source.h"
#include "interpreter/row_diff.h"
#include "interpreter/row_ring.h"
#include "interpreter/screen_view.h"
#include "page_measure.h"
#include "scrollback.h"
#include "session_transcript.h"

namespace fw::web {

// What the page does for a game: its in-page boxes and its sound. Texts are UTF-8.
class PageHost {
 public:
  virtual ~PageHost() = default;
  virtual bool AskYesNo(const std::string& title, const std::string& text) = 0;
  virtual void ShowKeyBox(const std::string& title, const std::string& text) = 0;
  virtual void Beep() = 0;
};

// The web page's game: the play presenter that the play window and the terminal player drive,
// over the page's font measure, with the page's boxes for its questions and a transcript kept
// beside the screen. The page shows the scrollback, which keeps the session's text wrapped as the
// screen wraps it, and follows its rows as the play window follows the screen's, by a RowDiff
// taken at each redraw, so that it adds only the new rows. What the player typed and answered is
// kept too, so that the page can play the game again to where the player was.
class WebSession final : public ScreenView, public PlayerQuestions {
 public:
  WebSession(std::filesystem::path dir, PageHost& host, std::optional<std::uint32_t> seed);
  ~WebSession() override;

  // Reads the project as the terminal player does; the first failure's text.
  Status Load();
  // The screen's font advances, its width in the same unit, and R, the rows that fit.
  void SetMetrics(const PageMeasure::Advances& advances, double width, int rows);

  // The chances of the next opening on: drawn from `seed`, or from one taken from the clock.
  void Reseed(std::optional<std::uint32_t> seed);
  std::uint32_t Seed() const { return seed_; }
  // A new game, as the play window's opening; a new transcript and scrollback too.
  void Open();
  // Enter in the input field with its text (UTF-8, as typed; the field's capitals are applied).
  TurnEnd Turn(std::string_view typed);
  // A new game drawing from `seed`, played with the lines as the terminal player plays a
  // transcript's: each one Enter in the input field, or the answer of a box that waits (y or Y
  // first for Yes). The player goes on by hand from there. False when the game is over.
  bool Replay(std::uint32_t seed, const std::vector<std::string>& lines);
  // Every line typed (UTF-8, as typed) and every box answered ("y", "n", "" for the key box)
  // since the opening, in order: what Replay takes to come back to this point.
  const std::vector<std::string>& Inputs() const { return inputs_; }

  // The game's screen: R - 1 rows at most.
  const RowRing& Rows() const { return play_ ? play_->Screen().Rows() : no_rows_; }
  // How to bring the rows the page shows up to Rows() since the last redraw; from now on the
  // page shows them.
  RowDiff::Update TakeRowUpdate() { return diff_.Take(); }
  // What the page shows, and how to bring it up to date, as for the screen's rows.
  const RowRing& ScrollbackRows() const { return scrollback_.Rows(); }
  RowDiff::Update TakeScrollbackUpdate() { return scrollback_.TakeUpdate(); }
  Rgb Background() const;
  Rgb Foreground() const;
  // The session so far as a transcript file, the screen's last row with it: the header with the
  // seed it was played with, then the rows at the terminal's width.
  const std::string& Transcript();

  // ScreenView: the rows' changes followed until the next redraw, the texts to the transcript.
  void TextPrinted(std::string_view text, bool ends_line) override;
  void RowAdded(std::string_view /*row*/) override { diff_.RowAdded(); }
  void LastRowTaken() override { diff_.LastRowTaken(); }
  void TopRowsDropped(std::size_t count) override { diff_.TopRowsDropped(count); }
  void Cleared() override;
  void Beep() override { host_.Beep(); }

  // PlayerQuestions: the page's boxes; the transcript gets the box's text and the answer.
  bool AskYesNo(std::string_view title, std::string_view text) override;
  void ShowKeyBox(std::string_view title, std::string_view text) override;

 private:
  // The next line Replay gives a box, if any is left.
  std::optional<std::string> NextReplayed();

  std::filesystem::path dir_;
  PageHost& host_;
  std::uint32_t seed_;
  std::string transcript_file_;  // what Transcript() gave last
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Project> project_;
  std::unique_ptr<PageMeasure> measure_ = std::make_unique<PageMeasure>();
  PageMeasure::Advances advances_{};
  double width_ = 0;
  int capacity_ = 24;
  Scrollback scrollback_{*measure_};
  std::vector<std::string> inputs_;
  std::deque<std::string> replay_;  // the lines Replay has still to give
  SessionTranscript transcript_;
  std::unique_ptr<PlayPresenter> play_;
  RowRing no_rows_;
  RowDiff diff_;
};

// The page's input field after a keystroke or paste, by the play input rule (FieldText): its
// new text (UTF-8), or why it is refused.
std::expected<std::string, Error> FieldCapitals(std::string_view typed);

}  // namespace fw::web
