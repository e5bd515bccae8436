#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <array>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

#include "core/windows/message_box_prompter.h"
#include "database/project.h"
#include "editors/windows/editor_windows.h"
#include "interpreter/windows/test_unit.h"
#include "shell/main_menu.h"
#include "shell/save_elsewhere.h"
#include "shell/startup.h"
#include "shell/trace_log.h"
#include "shell/windows/about_box.h"
#include "shell/windows/debug_window.h"
#include "shell/windows/main_menu_window.h"
#include "shell/windows/misc_opt_window.h"
#include "shell/windows/qt_folder_chooser.h"
#include "shell/windows/qt_shell_host.h"
#include "window_rows.h"
#include "workbench_hookup.h"

namespace fw::qt {
class StateView;
class TranscriptsView;
class TWorkbench;
}  // namespace fw::qt

namespace fw::desktop {

class HistoryHookup;

// The editors are made before the project is read and the history after it: their edits reach
// the history through this.
class EditForwarder final : public EditSink {
 public:
  EditSink* to = nullptr;
  void EditDone(std::string name) override {
    if (to != nullptr) to->EditDone(std::move(name));
  }
};

// The desktop program on one project folder: its windows, created once in the start-up order,
// and the shutdown that writes the project back, however the run ends.
class DesktopProgram final : public ProgramWindows {
 public:
  explicit DesktopProgram(std::filesystem::path dir);
  ~DesktopProgram();
  DesktopProgram(const DesktopProgram&) = delete;
  DesktopProgram& operator=(const DesktopProgram&) = delete;

  // Sets the application title, creates every window in order with its load, and shows the
  // main window.
  void Start();
  // Runs until the main window closes; returns at once if it has closed already.
  void Run();
  // Writes the project files in the order of the windows' destruction; each failure goes
  // through `prompter` and the next file is written all the same.
  void SaveProjectFiles(Prompter& prompter);
  // The session is ending: the project is written now, as at shutdown, since the program may
  // not get the chance later. Without leave to interact, failures go to the standard error.
  void SaveForSessionEnd(bool may_interact);
  // Writes the project and destroys the windows, the last created first. Runs once.
  void Shutdown();
  // Ends the run from outside the windows (a signal): every modal window open, and any that
  // opens after, is closed as Esc would, and the main window closes as Exit does.
  void RequestQuit();

  // The application shell's own windows and the play window, made by their rows of the
  // start-up table; the editors' windows are made by the editor windows.
  QWidget* MakeMainWindow() override;
  QWidget* MakeAboutBox() override;
  QWidget* MakeDebugWindow() override;
  QWidget* MakeMiscOpt() override;
  QWidget* MakePlayWindow() override;
  // The workbench, made after every other window, and its hook-up (workbench_hookup.h).
  QWidget* MakeWorkbench() override;
  // Shows and hides the workbench, as its key in the main window does; kept between runs.
  void ToggleWorkbench();
  // Runs after every editor window and test game the main window opened has closed.
  void AfterModal() override {
    if (after_modal_) after_modal_();
  }

  // Where the author picks another folder when the project's own takes no save; the standard
  // folder dialog unless a test puts in its own.
  void SetFolderChooser(FolderChooser& chooser) { chooser_ = &chooser; }
  // Where Publish... writes the page: the standard save dialog unless a test answers instead.
  void SetPageFileChooser(std::function<std::optional<std::filesystem::path>()> choose) {
    choose_page_ = std::move(choose);
  }
  // Publish... in the workbench (publish.cpp).
  void PublishGame();

  Project& project() { return project_; }
  TraceLog& trace() { return trace_; }
  QtPrompter& prompter() { return prompter_; }
  qt::QtShellHost& host() override { return host_; }
  qt::EditorWindows& editors() override { return editors_; }
  qt::TMainMenuWindow* main_window() const { return main_; }
  qt::TDebugWindow* debug_window() const { return debug_; }
  qt::TWorkbench* workbench() const { return workbench_; }
  qt::TranscriptsView* transcripts() const {
    return workbench_hookup_ ? workbench_hookup_->transcripts() : nullptr;
  }
  qt::StateView* state_view() const {
    return workbench_hookup_ ? workbench_hookup_->state_view() : nullptr;
  }
  // The edit history, once the project is read.
  HistoryHookup* history() const { return history_hookup_.get(); }
  // The windows created so far, in order.
  const std::vector<WindowId>& created() const { return created_; }
  // The window of a row, once created.
  QWidget* window(WindowId id) const { return made_[WindowIndex(id)]; }

 private:
  template <typename Window, typename... Args>
  Window* Own(Args&&... args);
  void Make(WindowId id);
  void EndRun();
  void CloseModalWindow();
  void StartHistory();
  std::optional<std::filesystem::path> ChoosePageFile();

  Project project_;
  EditForwarder edits_;
  QtPrompter prompter_;
  TraceLog trace_;
  qt::QtShellHost host_;
  fw::TMainMenu menu_;
  qt::EditorWindows editors_;
  qt::TMainMenuWindow* main_ = nullptr;
  qt::TDebugWindow* debug_ = nullptr;
  qt::TWorkbench* workbench_ = nullptr;
  std::unique_ptr<WorkbenchHookup> workbench_hookup_;
  std::unique_ptr<HistoryHookup> history_hookup_;
  std::function<void()> after_modal_;
  bool quit_requested_ = false;   // from outside the windows: nobody is there to answer
  bool ended_by_author_ = false;  // the main window closed while the program ran
  QEventLoop* loop_ = nullptr;
  bool run_over_ = false;
  bool shut_down_ = false;
  QTimer modal_closer_;
  std::vector<WindowId> created_;
  std::array<QWidget*, kWindowCount> made_{};
  qt::QtFolderChooser folder_dialog_;
  FolderChooser* chooser_ = &folder_dialog_;
  std::function<std::optional<std::filesystem::path>()> choose_page_;
  // Last, so the windows go before what they refer to.
  std::vector<std::unique_ptr<QWidget>> windows_;
};

// Keeps a window made now until shutdown.
template <typename Window, typename... Args>
Window* DesktopProgram::Own(Args&&... args) {
  auto window = std::make_unique<Window>(std::forward<Args>(args)...);
  Window* const raw = window.get();
  windows_.push_back(std::move(window));
  return raw;
}

}  // namespace fw::desktop
