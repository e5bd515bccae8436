#pragma once

#include <QEventLoop>
#include <QTimer>
#include <QWidget>
#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "core/windows/message_box_prompter.h"
#include "database/project.h"
#include "editors/windows/editor_windows.h"
#include "interpreter/windows/test_unit.h"
#include "shell/main_menu.h"
#include "shell/save_elsewhere.h"
#include "shell/trace_log.h"
#include "shell/windows/about_box.h"
#include "shell/windows/debug_window.h"
#include "shell/windows/main_menu_window.h"
#include "shell/windows/misc_opt_window.h"
#include "shell/windows/qt_folder_chooser.h"
#include "shell/windows/qt_shell_host.h"

namespace fw::desktop {

// The desktop program on one project folder: its windows, created once in the start-up order,
// and the shutdown that writes the project back, however the run ends.
class DesktopProgram {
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

  // The creation of the application shell's own windows, by class name.
  void CreateShellWindow(std::string_view window);
  // The editors' windows and dialogs, which the editor buttons open.
  void CreateEditorWindow(std::string_view window);
  // The play window, which the Test button opens.
  void CreatePlayWindow(std::string_view window);

  // Where the author picks another folder when the project's own takes no save; the standard
  // folder dialog unless a test puts in its own.
  void SetFolderChooser(FolderChooser& chooser) { chooser_ = &chooser; }

  Project& project() { return project_; }
  TraceLog& trace() { return trace_; }
  QtPrompter& prompter() { return prompter_; }
  qt::QtShellHost& host() { return host_; }
  qt::EditorWindows& editors() { return editors_; }
  qt::TMainMenu* main_window() const { return main_; }
  qt::TDebugWindow* debug_window() const { return debug_; }
  // The windows created so far, by class name, in order.
  const std::vector<std::string_view>& created() const { return created_; }

 private:
  template <typename Window, typename... Args>
  Window* Own(std::string_view name, Args&&... args);
  void EndRun();
  void CloseModalWindow();

  Project project_;
  QtPrompter prompter_;
  TraceLog trace_;
  qt::QtShellHost host_;
  fw::TMainMenu menu_;
  qt::EditorWindows editors_;
  qt::TMainMenu* main_ = nullptr;
  qt::TDebugWindow* debug_ = nullptr;
  QEventLoop* loop_ = nullptr;
  bool run_over_ = false;
  bool shut_down_ = false;
  QTimer modal_closer_;
  qt::QtFolderChooser folder_dialog_;
  FolderChooser* chooser_ = &folder_dialog_;
  std::vector<std::string_view> created_;
  // Last, so the windows go before what they refer to.
  std::vector<std::unique_ptr<QWidget>> windows_;
};

}  // namespace fw::desktop
