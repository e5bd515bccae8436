#include "interpreter/windows/test_unit.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QToolTip>
#include <QWindow>

#include "core/cp1252.h"
#include "core/windows/alert_sound.h"
#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "interpreter/windows/input_capitals.h"

namespace fw::qt {
namespace {

QColor ToQColor(Rgb colour) { return QColor(colour.red, colour.green, colour.blue); }

}  // namespace

TTestUnit::TTestUnit(Project& project, TraceSink& trace, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinMaxButtonsHint),
      memo1_(new TSMemo(this)),
      edit1_(new QLineEdit(this)),
      boxes_(this, [this] { Redraw(); }) {
  SetNames(this, QStringLiteral("TTestUnit"));
  SetNames(memo1_, QStringLiteral("Memo1"), tr("Game screen"));
  SetNames(edit1_, QStringLiteral("Edit1"), tr("Command"));
  setWindowTitle(QStringLiteral("Project"));
  // Modal to the windows of its family: the main window's (modal_owner.h), or all without one.
  setWindowModality(parent != nullptr ? Qt::WindowModal : Qt::ApplicationModal);
  setFont(ScreenFont(kFontPixels));
  QPalette black_text = palette();
  black_text.setColor(QPalette::WindowText, Qt::black);
  black_text.setColor(QPalette::Text, Qt::black);
  setPalette(black_text);
  // The height cannot change; the width can, and the text areas keep their size.
  setMinimumHeight(kInnerHeight);
  setMaximumHeight(kInnerHeight);
  resize(kInnerWidth, kInnerHeight);

  memo1_->setReadOnly(true);
  // Tab never leaves the input line for a screen the player cannot type into.
  memo1_->setFocusPolicy(Qt::ClickFocus);
  memo1_->setGeometry(kMemoLeft, kMemoTop, kMemoWidth, kMemoHeight);
  memo1_->viewport()->installEventFilter(this);
  auto* capitals = new InputCapitals(edit1_);
  edit1_->setValidator(capitals);
  connect(capitals, &InputCapitals::Refused, this, &TTestUnit::ShowRefusal);
  edit1_->installEventFilter(this);
  setFocusProxy(edit1_);
  wrap_.emplace(memo1_->font(), memo1_->TextWidth());
  presenter_ = std::make_unique<PlayPresenter>(
      project, *wrap_, [this] { return memo1_->VisibleLines(); }, static_cast<ScreenView&>(*this),
      boxes_, Tracer(trace));
  presenter_->RecordGames([this](RecordedGame game) {
    if (record_sink_) record_sink_(std::move(game));
  });
  FormResize();
  MeasureWrap();
}

TTestUnit::~TTestUnit() = default;

void TTestUnit::Run() {
  QEventLoop loop;
  connect(this, &TTestUnit::Closed, &loop, &QEventLoop::quit);
  Open();
  if (isVisible()) loop.exec();
}

void TTestUnit::OpenReplaying(const ReplaySettings& settings, std::vector<std::string> lines) {
  if (isVisible()) return;
  replay_.emplace(settings, std::move(lines));
  Open();
}

void TTestUnit::RunReplaying(const ReplaySettings& settings, std::vector<std::string> lines) {
  if (isVisible()) return;
  replay_.emplace(settings, std::move(lines));
  Run();
}

void TTestUnit::Open() {
  if (isVisible()) return;
  Centre();
  show();  // FormShow
  // A desktop frames the window only once it is up, so it is centred again, frame and all, as
  // soon as it is drawn.
  Centre();
  if (QWindow* window = windowHandle()) window->installEventFilter(this);
  centre_when_drawn_ = true;
  raise();
  activateWindow();
  FormActivate();
}

// The whole window, frame included, as far as the frame is known.
void TTestUnit::Centre() {
  const QScreen* on = parentWidget() ? parentWidget()->screen() : QGuiApplication::primaryScreen();
  if (on) move(pos() + on->availableGeometry().center() - frameGeometry().center());
}

bool TTestUnit::eventFilter(QObject* watched, QEvent* event) {
  if (watched == windowHandle() && event->type() == QEvent::Expose && centre_when_drawn_ &&
      isVisible()) {
    centre_when_drawn_ = false;
    Centre();
  }
  if (watched == edit1_ && event->type() == QEvent::KeyRelease) {
    const auto* key = static_cast<QKeyEvent*>(event);
    // Holding a key down releases it once, as far as the game is concerned.
    if (!key->isAutoRepeat() && (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter)) {
      Edit1KeyUp(kEnterKey);
    }
  } else if (watched == memo1_->viewport() && event->type() == QEvent::MouseButtonRelease) {
    Memo1Click();
  }
  return QWidget::eventFilter(watched, event);
}

void TTestUnit::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  if (!event->spontaneous()) FormShow();
}

void TTestUnit::resizeEvent(QResizeEvent* event) {
  QWidget::resizeEvent(event);
  FormResize();
}

// The desktop can close the window although it has no close box: the game ends as when the
// player declines to play again. A step of the game waiting in a box finishes first: the game
// must not go while it runs.
void TTestUnit::closeEvent(QCloseEvent* event) {
  if (!presenter_->Close()) {
    event->ignore();
    return;
  }
  event->accept();
  if (QWidget* main = parentWidget()) main->activateWindow();
  Q_EMIT Closed();
}

void TTestUnit::FormShow() {
  // Qt gives a window with minimise and maximise buttons a system menu as well; the window asks
  // the desktop for none. The native window exists by now and is not yet on the screen.
  if (QWindow* window = windowHandle())
    window->setFlags(window->flags() & ~Qt::WindowSystemMenuHint);
  MeasureWrap();
  edit1_->setGeometry(0, height() - kEditHeight, width(), kEditHeight);
}

void TTestUnit::FormActivate() {
  if (replay_) {
    const auto [settings, lines] = std::move(*replay_);
    replay_.reset();
    StepEnded(presenter_->OpenReplaying(settings, lines));
  } else {
    StepEnded(presenter_->Open());
  }
  edit1_->setFocus();
}

void TTestUnit::FormResize() {
  edit1_->setGeometry(0, height() - kEditHeight, width(), kEditHeight);
  if (!isVisible()) return;
  memo1_->MeasureVisibleLines();
  MeasureWrap();
}

void TTestUnit::Memo1Click() { edit1_->setFocus(); }

void TTestUnit::Edit1KeyUp(int key) {
  if (key != kEnterKey) return;
  const std::string input = Utf8ToCp1252(edit1_->text().toStdString()).value_or(std::string());
  const TurnEnd end = presenter_->Turn(input);
  if (end != TurnEnd::kIgnored) edit1_->clear();
  StepEnded(end);
}

void TTestUnit::StepEnded(TurnEnd end) {
  if (end == TurnEnd::kIgnored) return;
  Redraw();
  Q_EMIT StepPlayed();
  if (end == TurnEnd::kClose) close();
}

void TTestUnit::MeasureWrap() {
  wrap_.emplace(memo1_->font(), memo1_->TextWidth());
  presenter_->SetMeasure(*wrap_);
}

void TTestUnit::RowAdded(std::string_view /*row*/) { diff_.RowAdded(); }

void TTestUnit::Beep() { AlertSound(); }

void TTestUnit::Redraw() {
  const RowScreen& screen = presenter_->Screen();
  QPalette colours = memo1_->palette();
  const QColor background = ToQColor(screen.Background());
  const QColor foreground = ToQColor(screen.Foreground());
  if (colours.color(QPalette::Base) != background || colours.color(QPalette::Text) != foreground) {
    colours.setColor(QPalette::Base, background);
    colours.setColor(QPalette::Text, foreground);
    memo1_->setPalette(colours);
  }
  const RowDiff::Update update = diff_.Take();
  QStringList appended;
  appended.reserve(static_cast<qsizetype>(update.append));
  const RowRing& rows = screen.Rows();
  for (auto row = rows.end() - static_cast<std::ptrdiff_t>(update.append); row != rows.end();
       ++row) {
    appended << FromBytes(*row);
  }
  memo1_->UpdateLines(static_cast<int>(update.drop_top), static_cast<int>(update.drop_bottom),
                      appended);
}

void TTestUnit::ShowRefusal(const QString& reason) {
  QToolTip::showText(edit1_->mapToGlobal(QPoint(0, 0)), reason, edit1_);
}

}  // namespace fw::qt
