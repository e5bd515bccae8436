// The workbench in the desktop program: made after every other window, shown beside
// the main window, opening the editors at a record and read again whenever an editor window, a
// dialog it opened or a test game closes. Everything the program does for it is here.
#include <QEvent>
#include <QKeySequence>
#include <QSettings>
#include <QShortcut>
#include <QTimer>
#include <QWindow>
#include <functional>

#include "analysis/problem_list.h"
#include "analysis/windows/t_workbench.h"
#include "editors/windows/t_act_dlg.h"
#include "interpreter/windows/state_view.h"
#include "interpreter/windows/transcripts_view.h"
#include "program.h"

namespace fw::desktop {
namespace {

// Shows and hides the workbench, in the main window and in the workbench itself.
constexpr auto kToggleKey = Qt::Key_F12;
constexpr const char* kVisibleSetting = "workbench/visible";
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

}  // namespace

QWidget* DesktopProgram::MakeWorkbench() {
  workbench_ = Own<qt::TWorkbench>(project_);
  // It stands beside the main window and never takes the focus from it by showing.
  workbench_->setAttribute(Qt::WA_ShowWithoutActivating);
  workbench_->on_open = [this](const OpenTarget& target) { OpenFromWorkbench(target); };
  workbench_->on_publish = [this] { PublishGame(); };
  workbench_->installEventFilter(new CloseKept(workbench_));
  after_modal_ = [this] { RefreshWorkbench(); };
  AddTranscriptsPane();
  for (QWidget* owner : {static_cast<QWidget*>(main_), static_cast<QWidget*>(workbench_)}) {
    auto* toggle = new QShortcut(QKeySequence(kToggleKey), owner);
    toggle->setObjectName("WorkbenchKey");
    QObject::connect(toggle, &QShortcut::activated, [this] { ToggleWorkbench(); });
  }
  return workbench_;
}

// Every test game is kept as an unsaved transcript in the pane; "Play to here" plays the branch
// in the play window (made by an earlier row), where the author goes on by hand.
void DesktopProgram::AddTranscriptsPane() {
  auto* play = static_cast<qt::TTestUnit*>(window(WindowId::kTestUnit));
  transcripts_ = new qt::TranscriptsView(project_);
  transcripts_->SetProjectFolder(project_.Dir());
  workbench_->AddPane(transcripts_, QObject::tr("&Transcripts"));
  // The transcripts are read from the folder again when their pane comes into view.
  QObject::connect(&workbench_->Panes(), &QTabWidget::currentChanged, transcripts_, [this] {
    if (transcripts_->isVisible()) transcripts_->Refresh();
  });
  play->OnGameRecorded([this](RecordedGame game) { transcripts_->AddUnsaved(std::move(game)); });
  QObject::connect(
      transcripts_, &qt::TranscriptsView::PlayToHere,
      [this, play](const ReplaySettings& settings, const std::vector<std::string>& lines) {
        play->RunReplaying(settings, lines);
        AfterModal();
      });
  state_view_ = new qt::StateView(*play);
  auto* toggle = new QShortcut(QKeySequence(kStateKey), play);
  toggle->setObjectName("StateViewKey");
  QObject::connect(toggle, &QShortcut::activated,
                   [this] { state_view_->setVisible(!state_view_->isVisible()); });
}

void DesktopProgram::ShowWorkbenchAsKept() {
  if (workbench_ == nullptr || !Settings().value(kVisibleSetting, true).toBool()) return;
  if (main_) workbench_->PlaceBeside(*main_, debug_);
  workbench_->show();
  // Where the focus goes once the author turns to it.
  workbench_->FocusShownPane();
  QWindow* const shown = main_ ? main_->windowHandle() : nullptr;
  if (shown && !shown->isExposed()) {
    new AfterFirstExpose(*shown, [this] { RefreshWorkbench(); });
  } else {
    RefreshWorkbench();
  }
  // Not every platform honours showing without activating; the main window keeps the focus.
  if (main_) main_->activateWindow();
}

void DesktopProgram::ToggleWorkbench() {
  if (workbench_ == nullptr) return;
  const bool show = !workbench_->isVisible();
  Settings().setValue(kVisibleSetting, show);
  if (!show) {
    workbench_->hide();
    return;
  }
  if (main_) workbench_->PlaceBeside(*main_, debug_);
  workbench_->show();
  workbench_->raise();
  // Asked for by its key, it takes the focus, so the keyboard can use it at once.
  workbench_->activateWindow();
  workbench_->FocusShownPane();
  RefreshWorkbench();
}

void DesktopProgram::RefreshWorkbench() {
  if (workbench_ == nullptr || !workbench_->isVisible()) return;
  std::vector<Finding> reported;
  if (const auto& failure = editors_.Editors().actions.compile_failure) {
    reported.push_back(EntryCompileFinding(failure->table, failure->text, failure->position));
  }
  workbench_->Refresh(reported);
  if (transcripts_ && transcripts_->isVisible()) transcripts_->Refresh();
}

void DesktopProgram::OpenFromWorkbench(const OpenTarget& target) {
  EditorSet& e = editors_.Editors();
  switch (target.dialog) {
    case OpenDialog::kNone:
      return;
    case OpenDialog::kLocationText:
      e.locations.ChangeLocation(target.number);
      break;
    case OpenDialog::kConnections:
      e.connections.ChangeConnectionsOf(target.number);
      break;
    case OpenDialog::kObject:
      e.objects.ChangeObject(target.number);
      break;
    case OpenDialog::kMessage:
      e.messages.ChangeMessage(target.number);
      break;
    case OpenDialog::kIntMessage:
      e.int_messages.ChangeIntMessage(target.number);
      break;
    case OpenDialog::kTable:
      e.actions.MakeCurrent(target.number);
      editors_.RunModal<qt::TActDlgWindow>();
      break;
    case OpenDialog::kEntry:
      e.actions.ModifyEntry(target.number, target.place);
      break;
    case OpenDialog::kWord:
      e.vocabulary.ViewWord(target.place);
      break;
    case OpenDialog::kStart:
      menu_.MiscBtnClick();
      break;
  }
  RefreshWorkbench();
}

}  // namespace fw::desktop
