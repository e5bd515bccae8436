#include "program.h"

#include <QApplication>
#include <cstdio>

#include "analysis/windows/t_workbench.h"
#include "core/windows/application_title.h"
#include "core/windows/modal_owner.h"
#include "core/windows/qt_text.h"
#include "history_hookup.h"

namespace fw::desktop {
namespace {

// Boxes nobody can answer, while the desktop session ends, go to the standard error.
class StderrPrompter final : public Prompter {
 public:
  Answer Show(const MessageBox& box) override {
    std::fprintf(stderr, "fablewright: %s: %s\n", box.caption.c_str(), box.text.c_str());
    // A yes/no question gets No and other boxes get OK, so the save goes on without waiting for a
    // person.
    return box.buttons == Buttons::kYesNo ? Answer::kNo : Answer::kOk;
  }
};

}  // namespace

DesktopProgram::DesktopProgram(std::filesystem::path dir)
    : project_(std::move(dir)),
      trace_([this] { return debug_ ? debug_->VisibleLines() : 0; }),
      menu_(project_, prompter_, trace_, host_, &edits_),
      editors_(project_, prompter_, trace_, &edits_) {
  modal_closer_.setInterval(0);
  QObject::connect(&modal_closer_, &QTimer::timeout, [this] { CloseModalWindow(); });
}

DesktopProgram::~DesktopProgram() { Shutdown(); }

void DesktopProgram::Start() {
  SetApplicationTitle(FromBytes(fw::TMainMenu::kApplicationTitle));
  WarnIfFolderTakesNoSave(project_, prompter_);
  LoadProject(project_, prompter_, trace_, [this](WindowId id) { Make(id); });
  if (main_ && !run_over_) StartHistory();
  if (main_ && !run_over_) {
    main_->show();
    if (workbench_hookup_) workbench_hookup_->ShowAsKept();
  }
}

// Once the project is read: a journal a killed session left is offered first, so that the
// windows show the project as the author left it.
void DesktopProgram::StartHistory() {
  history_hookup_ = std::make_unique<HistoryHookup>(
      HistoryHookup::Parts{project_, prompter_, main_, workbench_, transcripts(),
                           [this] { return editors_.Editors().vocabulary.WriteVocabulary(); },
                           [] { return QApplication::activeModalWidget() == nullptr; }});
  edits_.to = history_hookup_.get();
  after_modal_ = [this] {
    history_hookup_->KeepUnnamedChanges();
    if (workbench_hookup_) workbench_hookup_->Follow();
  };
}

void DesktopProgram::Make(WindowId id) {
  QWidget* const window = MakeWindow(*this, id);
  made_[WindowIndex(id)] = window;
  created_.push_back(id);
}

QWidget* DesktopProgram::MakeMainWindow() {
  main_ = Own<qt::TMainMenuWindow>(menu_);
  main_->SetOnClose([this] { EndRun(); });
  host_.SetMainWindow(main_);
  // The editors block the program's own windows alone; the workbench stays usable.
  editors_.SetOwner(main_);
  return main_;
}

QWidget* DesktopProgram::MakeAboutBox() {
  qt::TAboutBoxWindow* const about = Own<qt::TAboutBoxWindow>(main_);
  host_.SetAboutBox(about);
  return about;
}

QWidget* DesktopProgram::MakeDebugWindow() {
  debug_ = Own<qt::TDebugWindow>(trace_);
  // Blocked with the main window while an editor is open, as before.
  qt::JoinFamily(*debug_, main_);
  host_.SetDebugWindow(debug_);
  return debug_;
}

QWidget* DesktopProgram::MakeMiscOpt() {
  qt::TMiscOptWindow* const misc = Own<qt::TMiscOptWindow>(main_);
  host_.SetMiscOpt(misc);
  return misc;
}

QWidget* DesktopProgram::MakePlayWindow() {
  qt::TTestUnit* const play = Own<qt::TTestUnit>(project_, trace_, main_);
  host_.SetOpener(WindowId::kTestUnit, [this, play] {
    play->Run();
    AfterModal();
  });
  return play;
}

QWidget* DesktopProgram::MakeWorkbench() {
  workbench_ = Own<qt::TWorkbench>(project_);
  auto* play = static_cast<qt::TTestUnit*>(window(WindowId::kTestUnit));
  workbench_hookup_ = std::make_unique<WorkbenchHookup>(
      *workbench_, WorkbenchHookup::Parts{project_, editors_, menu_, *play, main_, debug_,
                                          [this] { AfterModal(); }, [this] { PublishGame(); }});
  return workbench_;
}

void DesktopProgram::ToggleWorkbench() {
  if (workbench_hookup_) workbench_hookup_->Toggle();
}

void DesktopProgram::Run() {
  // EndRun can come before there is a loop to quit; then only the flag records it, and entering
  // the loop would wait for a close that is past.
  if (run_over_) return;
  QEventLoop loop;
  loop_ = &loop;
  loop.exec();
  loop_ = nullptr;
}

void DesktopProgram::EndRun() {
  ended_by_author_ = !run_over_;
  run_over_ = true;
  if (loop_) loop_->quit();
}

void DesktopProgram::RequestQuit() {
  quit_requested_ = true;
  modal_closer_.start();
  if (main_ && main_->isVisible()) {
    main_->close();
  } else {
    EndRun();
  }
}

void DesktopProgram::CloseModalWindow() {
  // Closes one window per tick: with a dialog open over another, the front one goes first and the
  // one beneath on a later tick.
  if (QWidget* modal = QApplication::activeModalWidget()) {
    modal->close();
  } else if (run_over_ && !loop_) {
    modal_closer_.stop();
  }
}

void DesktopProgram::SaveProjectFiles(Prompter& prompter) { SaveProject(project_, prompter); }

void DesktopProgram::SaveForSessionEnd(bool may_interact) {
  StderrPrompter to_stderr;
  SaveProjectFiles(may_interact ? static_cast<Prompter&>(prompter_) : to_stderr);
}

void DesktopProgram::Shutdown() {
  if (shut_down_) return;
  shut_down_ = true;
  run_over_ = true;
  modal_closer_.stop();
  // Only an author who ended the run is there to answer; a signal or a session's end is not.
  if (history_hookup_) history_hookup_->BeforeShutdown(ended_by_author_ && !quit_requested_);
  SaveAtShutdown(project_, prompter_, *chooser_);
  if (history_hookup_) history_hookup_->AfterShutdown();
  edits_.to = nullptr;
  host_ = qt::QtShellHost{};
  debug_ = nullptr;
  main_ = nullptr;
  made_.fill(nullptr);
  workbench_ = nullptr;
  after_modal_ = nullptr;
  while (!windows_.empty()) windows_.pop_back();
  // After the windows: the History pane reads the history, and the workbench's worker may be
  // checking the spelling with the hookup's speller, until they go.
  workbench_hookup_.reset();
  history_hookup_.reset();
}

}  // namespace fw::desktop
