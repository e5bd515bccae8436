#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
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
// beside the screen. Every screen row carries a serial number, new for each row the screen
// adds, so that the page can add only the new rows.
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
  std::uint32_t Serial(std::size_t row) const { return serials_[row]; }
  Rgb Background() const;
  Rgb Foreground() const;
  // The session so far, the screen's last row with it.
  // The session as a transcript file: the header with the seed it was played with, then the
  // rows at the terminal's width.
  const std::string& Transcript();

  // ScreenView: serials for the rows, the texts to the transcript.
  void TextPrinted(std::string_view text, bool ends_line) override;
  void RowAdded(std::string_view row) override;
  void LastRowTaken() override { serials_.pop_back(); }
  void TopRowsDropped(std::size_t count) override;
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
  std::deque<std::uint32_t> serials_;
  std::uint32_t next_serial_ = 1;
};

// The input field's rule: capitals as typed, and only characters the project files can hold.
// The field's new text (UTF-8), or why it is refused.
std::expected<std::string, Error> FieldCapitals(std::string_view typed);

}  // namespace fw::web
