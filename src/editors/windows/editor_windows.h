#pragma once

#include <QWidget>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "core/prompter.h"
#include "core/trace_sink.h"
#include "database/project.h"
#include "editors/editor_set.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {

// Every editor window and dialog of the program, over one project. A window is made when
// Create names it (the program makes its windows in a fixed order at start-up) or at its first
// use, and kept until the program ends.
class EditorWindows {
 public:
  EditorWindows(Project& project, Prompter& prompter, TraceSink& trace)
      : project_(project), prompter_(prompter), editors_(project, prompter, trace, host_) {}
  EditorWindows(const EditorWindows&) = delete;
  EditorWindows& operator=(const EditorWindows&) = delete;
  ~EditorWindows();

  // Makes the window of that class now; false for a class that is no editor window or dialog.
  bool Create(std::string_view class_name);
  // The window of that class, made now if not yet made; nullptr for an unknown class.
  QWidget* Window(std::string_view class_name);
  // Shows one of the seven editor windows ("TVocabDlg", "TLocationDlg", "TConnectMenu",
  // "TObjectDlg", "TMessageDlg", "TIntMsgDlg", "TActDlg") modally until the author leaves it.
  void RunModal(std::string_view class_name);

  EditorSet& Editors() { return editors_; }
  Project& project() { return project_; }
  Prompter& prompter() { return prompter_; }
  QtDialogHost& Host() { return host_; }

  // Keeps a window made for this set until the set ends.
  QWidget* Keep(std::unique_ptr<QWidget> window);

 private:
  Project& project_;
  Prompter& prompter_;
  QtDialogHost host_;
  EditorSet editors_;
  std::unordered_map<std::string, QWidget*> made_;
  std::vector<std::unique_ptr<QWidget>> owned_;
};

}  // namespace fw::qt
