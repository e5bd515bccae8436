#pragma once

#include <QWidget>

#include "editors/windows/editor_windows.h"
#include "shell/startup.h"
#include "shell/windows/qt_shell_host.h"

namespace fw::desktop {

// What the rows' makers ask of the program: the makers of its own windows, the editors'
// windows and the host that opens them, and what runs once a modal window has closed.
class ProgramWindows {
 public:
  // The application shell's own windows, the play window and the workbench.
  virtual QWidget* MakeMainWindow() = 0;
  virtual QWidget* MakeAboutBox() = 0;
  virtual QWidget* MakeDebugWindow() = 0;
  virtual QWidget* MakeMiscOpt() = 0;
  virtual QWidget* MakePlayWindow() = 0;
  virtual QWidget* MakeWorkbench() = 0;
  virtual qt::EditorWindows& editors() = 0;
  virtual qt::QtShellHost& host() = 0;
  // Runs after every editor window and test game the main window opened has closed.
  virtual void AfterModal() = 0;

 protected:
  ~ProgramWindows() = default;
};

// Makes the Qt window of one row of the start-up table. Every row has its maker; a row
// without one does not compile.
QWidget* MakeWindow(ProgramWindows& program, WindowId id);

}  // namespace fw::desktop
