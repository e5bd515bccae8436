#include "shell/windows/debug_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QMouseEvent>
#include <QTimer>
#include <QWindow>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "shell/windows/program_icon.h"
#include "shell/windows/window_place.h"

namespace fw::qt {
namespace {

constexpr int kMargin = 8;

QStringList AsLines(const std::deque<std::string>& lines) {
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(lines.size()));
  for (const std::string& line : lines) shown << FromBytes(line);
  return shown;
}

}  // namespace

TDebugWindow::TDebugWindow(TraceLog& trace, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      trace_(trace),
      memo_(new TSMemo(this)),
      font_dialog_(new QFontDialog(this)) {
  SetNames(this, QStringLiteral("TDebugWindow"));
  SetNames(memo_, QStringLiteral("Memo1"), tr("Debug trace"));
  setWindowTitle(QStringLiteral("DebugWindow"));
  setWindowIcon(ProgramIcon());
  setCursor(Qt::ForbiddenCursor);
  memo_->viewport()->setCursor(Qt::ForbiddenCursor);
  memo_->setReadOnly(true);
  memo_->viewport()->installEventFilter(this);
  chosen_font_ = QApplication::font();
  chosen_font_.setPixelSize(13);
  SetNames(font_dialog_, QStringLiteral("FontDialog1"));
  move(0, 0);
  setFixedSize(360, 223);
  trace_.SetOnChange([this] { Follow(); });
}

TDebugWindow::~TDebugWindow() { trace_.SetOnChange(nullptr); }

void TDebugWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

// The window stands at the top left and takes the screen's whole height, frame included. A
// desktop frames the window only once it is up, so it is placed again when first drawn.
void TDebugWindow::FormShow() {
  PlaceAtTopLeft();
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  place_when_drawn_ = true;
}

void TDebugWindow::PlaceAtTopLeft() {
  const QRect area = UsableScreenArea(*this);
  const int frame_height = frameGeometry().height() - height();
  move(area.topLeft());
  setFixedSize(width(), area.height() - frame_height);
  FormResize();
}

void TDebugWindow::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

void TDebugWindow::FormResize() {
  memo_->setGeometry(kMargin, kMargin, width() - 2 * kMargin, height() - 2 * kMargin);
  memo_->MeasureVisibleLines();
}

// Only the main window's box hides this window; a desktop's close does nothing.
void TDebugWindow::closeEvent(QCloseEvent* event) { event->ignore(); }

bool TDebugWindow::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && place_when_drawn_ &&
      isVisible()) {
    place_when_drawn_ = false;
    PlaceAtTopLeft();
  }
  if (watched == memo_->viewport() && event->type() == QEvent::MouseButtonRelease &&
      static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
    Memo1Click();
    return true;
  }
  return QWidget::eventFilter(watched, event);
}

// Whatever the author answers, the log takes the chooser's font: a cancel keeps the last one.
void TDebugWindow::Memo1Click() {
  font_dialog_->setCurrentFont(chosen_font_);
  if (font_dialog_->exec() == QDialog::Accepted) chosen_font_ = font_dialog_->selectedFont();
  memo_->setFont(chosen_font_);
  FormResize();
}

// Lines come in bursts (a turn writes hundreds); the view catches up once the burst is over,
// which is also the first moment it can be seen.
void TDebugWindow::Follow() {
  ++appended_;
  if (appended_ == 1) QTimer::singleShot(0, this, [this] { CatchUp(); });
}

// Only the lines that are new are appended, so a screen reader hears just those.
void TDebugWindow::CatchUp() {
  const std::deque<std::string>& lines = trace_.Lines();
  const int count = static_cast<int>(lines.size());
  const int kept = count - appended_;  // of the lines shown, those still in the log
  if (kept <= 0 || kept > shown_lines_) {
    memo_->UpdateLines(memo_->LineCount(), 0, AsLines(lines));
  } else {
    QStringList added;
    added.reserve(appended_);
    for (auto line = lines.end() - appended_; line != lines.end(); ++line)
      added << FromBytes(*line);
    memo_->UpdateLines(shown_lines_ - kept, 0, added);
  }
  shown_lines_ = count;
  appended_ = 0;
}

}  // namespace fw::qt
