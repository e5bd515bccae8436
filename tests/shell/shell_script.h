#pragma once

#include <functional>
#include <string>
#include <vector>

#include "editors/script.h"
#include "shell/shell_host.h"

namespace fw::testing {

// The scripted author of the editors' tests, also playing the main window's host: the windows
// it opens, and the debug window's showing and hiding, are recorded in order.
class ShellScript : public Script, public ShellHost {
 public:
  using Script::Show;

  void RunModal(WindowId window) override {
    events.push_back("open " + std::string(RowOf(window).name));
    if (on_open) on_open(window);
  }
  Answer Show(MiscOptionsForm& form) override { return RunForm(form); }
  Answer Show(TAboutBox& form) override { return RunForm(form); }
  void SetDebugWindowVisible(bool visible) override {
    events.push_back(visible ? "debug window shown" : "debug window hidden");
  }
  void BringMainWindowToFront() override { events.push_back("main window to front"); }

  std::vector<std::string> events;
  // What the opened window does while it is open.
  std::function<void(WindowId)> on_open;
};

}  // namespace fw::testing
