#include "workbench_hookup.h"

#include <QEvent>
#include <QKeySequence>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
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

// Runs `then` once, after `window` is first on the screen and has drawn itself: a maximal
// project's index and check take most of a second, which the main window need not wait for.
class AfterFirstExpose final : public QObject {
 public:
  AfterFirstExpose(QWindow& window, std::function<void()> then)
      : QObject(&window), then_(std::move(then)) {
    window.installEventFilter(this);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::Expose && static_cast<QWindow*>(watched)->isExposed()) {
      watched->removeEventFilter(this);
      QTimer::singleShot(0, this, [this] {
        then_();
        deleteLater();
      });
    }
    return false;
  }

 private:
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
  QObject::connect(toggle, &QShortcut::activated,
                   [this] { state_view_->setVisible(!state_view_->isVisible()); });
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

void WorkbenchHookup::ShowAsKept() {
  if (!Settings().value(kVisibleSetting, true).toBool()) return;
  if (parts_.main) workbench_.PlaceBeside(*parts_.main, parts_.debug);
  workbench_.show();
  // Where the focus goes once the author turns to it.
  workbench_.FocusShownPane();
  QWindow* const shown = parts_.main ? parts_.main->windowHandle() : nullptr;
  if (shown && !shown->isExposed()) {
    new AfterFirstExpose(*shown, [this] { Refresh(); });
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
  if (!router_.Open(target)) return;
  if (parts_.after_modal) {
    parts_.after_modal();
  } else {
    Follow();
  }
}

void WorkbenchHookup::ShowActions() { parts_.editors.RunModal<qt::TActDlgWindow>(); }

void WorkbenchHookup::ShowOptions() { parts_.menu.MiscBtnClick(); }

}  // namespace fw::desktop
