#pragma once

#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "core/error.h"
#include "database/project.h"
#include "interpreter/play_presenter.h"
#include "interpreter/player_questions.h"
#include "interpreter/random_source.h"
#include "interpreter/row_diff.h"
#include "interpreter/row_ring.h"
#include "interpreter/screen_view.h"
#include "page_measure.h"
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
// beside the screen. The page follows the screen's rows as the play window does, by a RowDiff
// taken at each redraw, so that it adds only the new rows.
class WebSession final : public ScreenView, public PlayerQuestions {
 public:
  WebSession(std::filesystem::path dir, PageHost& host, std::optional<std::uint32_t> seed);
  ~WebSession() override;

  // Reads the project as the terminal player does; the first failure's text.
  Status Load();
  // The screen's font advances, its width in the same unit, and R, the rows that fit.
  void SetMetrics(const PageMeasure::Advances& advances, double width, int rows);

  // A new game, as the play window's opening; a new transcript too.
  void Open();
  // Enter in the input field with its text (UTF-8, as typed; the field's capitals are applied).
  TurnEnd Turn(std::string_view typed);

  const RowRing& Rows() const { return play_ ? play_->Screen().Rows() : no_rows_; }
  // How to bring the rows the page shows up to Rows() since the last redraw; from now on the
  // page shows them.
  RowDiff::Update TakeRowUpdate() { return diff_.Take(); }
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
  std::filesystem::path dir_;
  PageHost& host_;
  std::uint32_t seed_;
  std::string transcript_file_;  // what Transcript() gave last
  std::unique_ptr<RandomSource> random_;
  std::unique_ptr<Project> project_;
  std::unique_ptr<PageMeasure> measure_ = std::make_unique<PageMeasure>();
  int capacity_ = 24;
  SessionTranscript transcript_;
  std::unique_ptr<PlayPresenter> play_;
  RowRing no_rows_;
  RowDiff diff_;
};

// The page's input field after a keystroke or paste, by the play input rule (FieldText): its
// new text (UTF-8), or why it is refused.
std::expected<std::string, Error> FieldCapitals(std::string_view typed);

}  // namespace fw::web
