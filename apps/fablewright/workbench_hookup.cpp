#include "workbench_hookup.h"

#include <QApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QKeySequence>
#include <QLayout>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "analysis/problem_list.h"
#include "analysis/windows/counts_pane.h"
#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/windows/problems_pane.h"
#include "analysis/windows/t_workbench.h"
#include "database/change_set.h"
#include "editors/windows/t_act_dlg.h"
#include "interpreter/windows/coverage_pane.h"
#include "interpreter/windows/live_play_view.h"
#include "interpreter/windows/state_view.h"
#include "interpreter/windows/transcripts_view.h"

namespace fw::desktop {
namespace {

// Shows and hides the workbench, in the main window and in the workbench itself.
constexpr auto kToggleKey = Qt::Key_F12;
constexpr const char* kVisibleSetting = "workbench/visible";
// The dictionary the spelling uses (en_US unless set).
constexpr const char* kSpellingSetting = "spelling/language";
// Shows and hides the game's state beside the play window, while it plays.
constexpr auto kStateKey = Qt::Key_F6;

QSettings Settings() {
  return QSettings(QStringLiteral("Fablewright"), QStringLiteral("Fablewright"));
}

// Runs `then` once, soon after `watched` hears an event that `when` picks: a window on the
// screen and drawn (a maximal project's index and check need not delay the main window), or
// one hidden.
class OnceAfter final : public QObject {
 public:
  using When = std::function<bool(QObject* watched, const QEvent& event)>;
  OnceAfter(QObject& watched, When when, std::function<void()> then)
      : QObject(&watched), when_(std::move(when)), then_(std::move(then)) {
    watched.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (when_(watched, *event)) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

 private:
  When when_;
  std::function<void()> then_;
};

// Closed from its title bar, it stays closed at the next start, as the key would leave it.
class CloseKept final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Close) Settings().setValue(kVisibleSetting, false);
    return QObject::eventFilter(watched, event);
  }
};

// What the editors report, as findings of the problems pane.
class ReportedFindings final : public FindingReport {
 public:
  void EntryDoesNotCompile(Id table, std::string_view text, int position) override {
    findings.push_back(EntryCompileFinding(table, text, position));
  }
  std::vector<Finding> findings;
};

}  // namespace

WorkbenchHookup::WorkbenchHookup(qt::TWorkbench& workbench, Parts parts)
    : workbench_(workbench), parts_(std::move(parts)), router_(parts_.editors.Editors(), *this) {
  // It stands beside the main window and never takes the focus from it by showing.
  workbench_.setAttribute(Qt::WA_ShowWithoutActivating);
  workbench_.on_open = [this](const OpenTarget& target) { Open(target); };
  workbench_.on_publish = [this] {
    if (parts_.publish) parts_.publish();
  };
  workbench_.Problems().reported = [this] {
    ReportedFindings report;
    parts_.editors.Editors().ReportFindings(report);
    return std::move(report.findings);
  };
  workbench_.installEventFilter(new CloseKept(&workbench_));
  AddCoveragePane();
  AddTranscriptsPane();
  workbench_.AddPane(*new qt::CountsPane);
  AddSpelling();
  ConnectCoverage();
  for (QWidget* owner : {parts_.main, static_cast<QWidget*>(&workbench_)}) {
    if (owner == nullptr) continue;
    auto* toggle = new QShortcut(QKeySequence(kToggleKey), owner);
    toggle->setObjectName("WorkbenchKey");
    QObject::connect(toggle, &QShortcut::activated, [this] { Toggle(); });
  }
}

// Every test game is kept as an unsaved transcript in the pane; "Play to here" plays the branch
// in the play window (made by an earlier row), where the author goes on by hand.
void WorkbenchHookup::AddTranscriptsPane() {
  qt::TTestUnit* play = &parts_.play;
  transcripts_ = new qt::TranscriptsView(parts_.project);
  transcripts_->SetProjectFolder(parts_.project.Dir());
  workbench_.AddPane(*transcripts_);
  play->OnGameRecorded([this](RecordedGame game) { transcripts_->AddUnsaved(std::move(game)); });
  QObject::connect(
      transcripts_, &qt::TranscriptsView::PlayToHere,
      [this, play](const ReplaySettings& settings, const std::vector<std::string>& lines) {
        play->RunReplaying(settings, lines);
        if (parts_.after_modal) parts_.after_modal();
      });
  state_view_ = new qt::StateView(*play);
  auto* toggle = new QShortcut(QKeySequence(kStateKey), play);
  toggle->setObjectName("StateViewKey");
  QObject::connect(toggle, &QShortcut::activated, [this] {
    if (state_view_->isVisible()) {
      state_view_->hide();
      return;
    }
    PlaceStateView();
    state_view_->show();
  });
  workbench_.AddPane(*new qt::LivePlayView(*transcripts_, *state_view_));
}

// The spelling's language is a setting of the desktop program; its dictionary is opened at the
// first check, which may not be on this thread.
void WorkbenchHookup::AddSpelling() {
  speller_ = std::make_unique<Speller>(
      Settings()
          .value(kSpellingSetting, QString::fromUtf8(kDefaultSpellingLanguage))
          .toString()
          .toStdString());
  workbench_.Problems().speller = speller_.get();
  workbench_.Problems().on_words_changed = [this] { Refresh(); };
}

void WorkbenchHookup::AddCoveragePane() {
  coverage_ = new qt::CoveragePane;
  workbench_.AddPane(*coverage_);
}

// Run all in either pane measures; the index and the map mark what was never reached.
void WorkbenchHookup::ConnectCoverage() {
  QObject::connect(coverage_, &qt::CoveragePane::RunAllRequested,
                   [this] { transcripts_->RunAll(); });
  QObject::connect(transcripts_, &qt::TranscriptsView::CoverageMeasured, [this] {
    const std::optional<CoverageReport>& report = transcripts_->Coverage();
    coverage_->SetReport(report);
    const RecordMarks marks = report ? NeverReachedMarks(*report) : RecordMarks();
    workbench_.Index().SetMarks(marks);
    workbench_.Map().SetMarks(marks);
    // The tab's badge at once, as the workbench writes it at its next refresh.
    QTabWidget& tabs = workbench_.Panes();
    const QString badge = coverage_->Badge();
    tabs.setTabText(tabs.indexOf(&coverage_->Widget()),
                    badge.isEmpty() ? coverage_->Title()
                                    : QStringLiteral("%1 (%2)").arg(coverage_->Title(), badge));
  });
}

// Where it covers neither the workbench nor the screen's edge: beside the play window, or in a
// corner of the screen over the play window; else narrowed into the room beside the workbench.
void WorkbenchHookup::PlaceStateView() {
  const QWidget& play = parts_.play;
  const QScreen* screen = play.screen() ? play.screen() : QGuiApplication::primaryScreen();
  if (screen == nullptr) return;
  const QRect room = screen->availableGeometry();
  const QRect beside = play.frameGeometry();
  const QSize size = state_view_->frameGeometry().size();
  const QRect bench = workbench_.isVisible() ? workbench_.frameGeometry() : QRect();
  // Beside the play window first, then in a corner of the screen, over the play window.
  const QPoint places[] = {
      {beside.left() - size.width(), beside.top()},
      {beside.right() + 1, beside.top()},
      {beside.left(), beside.bottom() + 1},
      {beside.left(), beside.top() - size.height()},
      room.topLeft(),
      {room.left(), room.bottom() + 1 - size.height()},
      {room.right() + 1 - size.width(), room.top()},
      {room.right() + 1 - size.width(), room.bottom() + 1 - size.height()},
  };
  for (const QPoint& at : places) {
    const QRect there(at, size);
    if (room.contains(there) && !there.intersects(bench)) {
      state_view_->move(at);
      return;
    }
  }
  // No room for it whole: made smaller, in the largest part of the screen the workbench leaves.
  const QSize frame = size - state_view_->size();
  const QRect parts[] = {
      QRect(room.topLeft(), QPoint(bench.left() - 1, room.bottom())),
      QRect(QPoint(bench.right() + 1, room.top()), room.bottomRight()),
      QRect(room.topLeft(), QPoint(room.right(), bench.top() - 1)),
      QRect(QPoint(room.left(), bench.bottom() + 1), room.bottomRight()),
  };
  // Each part tried, the largest first, as far as the window lets itself be made smaller: its
  // layout says how far once it has been laid out.
  state_view_->ensurePolished();
  if (state_view_->layout() != nullptr) state_view_->layout()->activate();
  std::vector<QRect> inside;
  for (const QRect& part : parts) inside.push_back(part.intersected(room));
  std::sort(inside.begin(), inside.end(), [](const QRect& a, const QRect& b) {
    return a.width() * a.height() > b.width() * b.height();
  });
  for (const QRect& part : inside) {
    if (part.isEmpty()) continue;
    state_view_->resize(size.boundedTo(part.size()) - frame);
    if (part.contains(QRect(part.topLeft(), state_view_->size() + frame))) {
      state_view_->move(part.topLeft());
      return;
    }
  }
  state_view_->resize(size - frame);
  state_view_->move(room.topLeft());
}

void WorkbenchHookup::ShowAsKept() {
  if (!Settings().value(kVisibleSetting, true).toBool()) return;
  if (parts_.main) workbench_.PlaceBeside(*parts_.main, parts_.debug);
  workbench_.show();
  // Where the focus goes once the author turns to it.
  workbench_.FocusShownPane();
  QWindow* const shown = parts_.main ? parts_.main->windowHandle() : nullptr;
  if (shown && !shown->isExposed()) {
    new OnceAfter(
        *shown,
        [](QObject* window, const QEvent& event) {
          return event.type() == QEvent::Expose && static_cast<QWindow*>(window)->isExposed();
        },
        [this] { Refresh(); });
  } else {
    Refresh();
  }
  // Not every platform honours showing without activating; the main window keeps the focus.
  if (parts_.main) parts_.main->activateWindow();
}

void WorkbenchHookup::Toggle() {
  const bool show = !workbench_.isVisible();
  Settings().setValue(kVisibleSetting, show);
  if (!show) {
    workbench_.hide();
    return;
  }
  if (parts_.main) workbench_.PlaceBeside(*parts_.main, parts_.debug);
  workbench_.show();
  workbench_.raise();
  // Asked for by its key, it takes the focus, so the keyboard can use it at once.
  workbench_.activateWindow();
  workbench_.FocusShownPane();
  Refresh();
}

void WorkbenchHookup::Refresh() {
  if (workbench_.isVisible()) workbench_.Refresh();
}

void WorkbenchHookup::Follow() {
  if (workbench_.isVisible()) workbench_.Refresh(ChangeSet{});
}

// The editor closed as one the main window opened does: what it changed is kept and followed.
void WorkbenchHookup::Open(const OpenTarget& target) {
  if (QWidget* modal = QApplication::activeModalWidget()) {
    OpenWhenClosed(target, *modal);
    return;
  }
  if (!router_.Open(target)) return;
  if (parts_.after_modal) {
    parts_.after_modal();
  } else {
    Follow();
  }
}

// The latest record asked for is the one that opens.
void WorkbenchHookup::OpenWhenClosed(const OpenTarget& target, QWidget& modal) {
  const bool watching = waiting_.has_value();
  waiting_ = target;
  QString title = modal.windowTitle();
  if (title.isEmpty()) title = QStringLiteral("the window open now");
  workbench_.ShowNote(
      QStringLiteral("The record opens once \"%1\" is closed: one editor at a time.").arg(title));
  if (!watching) {
    new OnceAfter(
        modal, [](QObject*, const QEvent& event) { return event.type() == QEvent::Hide; },
        [this] { OpenWaiting(); });
  }
}

void WorkbenchHookup::OpenWaiting() {
  if (!waiting_) return;
  const OpenTarget target = *waiting_;
  waiting_.reset();
  if (QWidget* modal = QApplication::activeModalWidget()) {
    OpenWhenClosed(target, *modal);
    return;
  }
  workbench_.ShowNote({});
  Open(target);
}

void WorkbenchHookup::ShowActions() { parts_.editors.RunModal<qt::TActDlgWindow>(); }

void WorkbenchHookup::ShowOptions() { parts_.menu.MiscBtnClick(); }

}  // namespace fw::desktop
