#pragma once

#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/trace_sink.h"
#include "core/windows/ts_memo.h"
#include "database/project.h"
#include "interpreter/play_presenter.h"
#include "interpreter/random_source.h"
#include "interpreter/row_diff.h"
#include "interpreter/row_screen.h"
#include "interpreter/screen_view.h"
#include "interpreter/windows/font_wrap.h"
#include "interpreter/windows/play_boxes.h"

namespace fw::qt {

// The play window, a view of the play presenter: the game screen (Memo1) shows exactly the row
// model's rows, wrapped with its own font at its width; the input line (Edit1) plays a turn on
// Enter. Created once, opened modally for each game; every opening starts a new game, and the
// screen's colours stay from one opening to the next.
class TTestUnit final : public QWidget, private ScreenView {
  Q_OBJECT

 public:
  static constexpr int kInnerWidth = 619;
  static constexpr int kInnerHeight = 441;
  static constexpr int kMemoLeft = 8;
  static constexpr int kMemoTop = 8;
  static constexpr int kMemoWidth = 601;
  static constexpr int kMemoHeight = 393;
  static constexpr int kEditHeight = 24;
  static constexpr int kFontPixels = 13;

  TTestUnit(Project& project, TraceSink& trace, QWidget* parent = nullptr);
  ~TTestUnit() override;

  // Opens the window, starts a new game and returns when the window has closed: the player
  // declined to play again, or the desktop closed the window.
  void Run();
  // The same opening without waiting for the close, for callers that run the event loop.
  void Open();

  // The game's chances from the next opening on (the time of day's by default); the source
  // must outlive the window's games.
  void UseRandom(RandomSource& random) { presenter_->UseRandom(random); }
  // The game's chances from a generator seeded afresh at every opening.
  void UseSeed(std::uint32_t seed) { presenter_->UseSeed(seed); }
  // The game in play and every later one tell `observer` their steps (the state view's
  // why-model).
  void Observe(PlayObserver* observer) { presenter_->Observe(observer); }

  // Every game played here is recorded as a transcript holds it; when the game closes its record
  // goes to `sink`, for the transcripts pane to offer as unsaved.
  void OnGameRecorded(std::function<void(RecordedGame)> sink) { record_sink_ = std::move(sink); }
  // Opens the window as Open does, on a game that first plays these lines with these settings
  // (a branch of the transcripts up to a turn); the player goes on from there.
  void OpenReplaying(const ReplaySettings& settings, std::vector<std::string> lines);
  // As OpenReplaying, then waits as Run does until the window closes.
  void RunReplaying(const ReplaySettings& settings, std::vector<std::string> lines);

  TSMemo& Memo1() { return *memo1_; }
  QLineEdit& Edit1() { return *edit1_; }
  // The row model behind the screen.
  const RowScreen& Screen() const { return presenter_->Screen(); }
  const PlayPresenter& Presenter() const { return *presenter_; }
  // The wrapping the screen's rows are made with, at its present font and width.
  const FontWrap& Wrap() const { return *wrap_; }

 Q_SIGNALS:
  void Closed();
  // A step of the game (the opening, a turn) has ended and its rows are shown.
  void StepPlayed();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;

 private:
  void Centre();
  void FormShow();
  void FormActivate();
  void FormResize();
  void Memo1Click();
  void Edit1KeyUp(int key);

  // After a step of the game (the opening, a turn): its rows shown, and the window closed when
  // the game is over.
  void StepEnded(TurnEnd end);
  void MeasureWrap();
  // Brings Memo1 up to the row model: the rows that left it removed, the new ones appended, and
  // its colours.
  void Redraw();
  void ShowRefusal(const QString& reason);

  // The screen's changes, followed until the next redraw.
  void RowAdded(std::string_view row) override;
  void LastRowTaken() override { diff_.LastRowTaken(); }
  void TopRowsDropped(std::size_t count) override { diff_.TopRowsDropped(count); }
  void Cleared() override { diff_.Cleared(); }
  void Beep() override;

  TSMemo* memo1_;
  QLineEdit* edit1_;
  std::optional<FontWrap> wrap_;
  PlayBoxes boxes_;
  RowDiff diff_;
  std::unique_ptr<PlayPresenter> presenter_;
  bool centre_when_drawn_ = false;
  std::function<void(RecordedGame)> record_sink_;
  std::optional<std::pair<ReplaySettings, std::vector<std::string>>> replay_;  // at the opening
};

}  // namespace fw::qt
