#pragma once

#include "core/prompter.h"
#include "database/project.h"
#include "shell/shell_host.h"

namespace fw {

// The Miscellaneous Options window: the starting location and the two carrying limits.
class TMiscOpt {
 public:
  TMiscOpt(Project& project, Prompter& prompter, ShellHost& host)
      : project_(project), prompter_(prompter), host_(host) {}

  // Shows the window until OK is accepted or the author cancels.
  void Run();
  void FormShow();
  // Stores the three values, then keeps the window open while the starting location is no
  // location's. The values stay stored even if the author then cancels.
  bool OkBtnClick();

 private:
  Project& project_;
  Prompter& prompter_;
  ShellHost& host_;
  MiscOptionsForm form_;
};

}  // namespace fw
