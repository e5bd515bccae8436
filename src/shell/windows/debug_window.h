#pragma once

#include <QFont>
#include <QFontDialog>
#include <QWidget>

#include "core/windows/ts_memo.h"
#include "shell/trace_log.h"

namespace fw::qt {

// The debug window: shows the trace log's lines in Memo1. Its row of the start-up table
// switches tracing on.
// It has no close box: only the main window's "Debug Window" box hides it.
class TDebugWindow : public QWidget {
  Q_OBJECT

 public:
  explicit TDebugWindow(TraceLog& trace, QWidget* parent = nullptr);
  ~TDebugWindow() override;

  TSMemo* Memo1() const { return memo_; }
  // How many lines the log may hold: what Memo1 shows, 0 while it is hidden.
  int VisibleLines() const { return memo_->VisibleLines(); }

 protected:
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void FormShow();
  void PlaceAtTopLeft();
  void FormResize();
  void Memo1Click();
  // Notes a change of the log; Memo1 follows as soon as the event loop runs.
  void Follow();
  // Brings Memo1 up to the log: the lines appended since added, those the log let go removed.
  void CatchUp();

  TraceLog& trace_;
  TSMemo* memo_;
  QFontDialog* font_dialog_;
  QFont chosen_font_;
  bool place_when_drawn_ = false;
  int shown_lines_ = 0;
  int appended_ = 0;  // changes of the log that Memo1 has still to follow
};

}  // namespace fw::qt
