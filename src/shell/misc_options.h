#pragma once

#include "core/prompter.h"
#include "database/edit_sink.h"
#include "database/project.h"
#include "shell/shell_host.h"

namespace fw {

// The Miscellaneous Options window: the starting location and the two carrying limits.
class TMiscOpt {
 public:
  // `edits` hears a change of the options as a named edit; none keeps no history.
  TMiscOpt(Project& project, Prompter& prompter, ShellHost& host, EditSink* edits = nullptr)
      : project_(project), prompter_(prompter), host_(host), edits_(edits) {}

  // Shows the window until OK is accepted or the author cancels. What it stored on the way,
  // whichever way the window closed, is one edit.
  void Run();
  void FormShow();
  // Stores the three values, then keeps the window open while the starting location is no
  // location's. The values stay stored even if the author then cancels.
  bool OkBtnClick();

 private:
  Project& project_;
  Prompter& prompter_;
  ShellHost& host_;
  EditSink* edits_;
  MiscOptionsForm form_;
};

}  // namespace fw
