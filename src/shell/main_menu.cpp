#include "shell/main_menu.h"

#include <string>

#include "database/play_readiness.h"
#include "editors/boxes.h"

namespace fw {

void TMainMenu::FormShow() {
  host_.SetDebugWindowVisible(true);
  trace_.AddText("PROGRAM START");
  trace_.AddText(" ");
}

void TMainMenu::Open(std::string_view trace_line, WindowId window) {
  trace_.AddText(trace_line);
  host_.RunModal(window);
}

// Objects and messages are not needed to play, and the starting location is not looked up.
void TMainMenu::TestButtonClick() {
  if (!CanPlay(project_)) {
    prompter_.Show(InfoBox(std::string(kCannotPlayText), "Error"));
    return;
  }
  Open("Entering TEST", WindowId::kTestUnit);
}

void TMainMenu::ShowAbout() {
  trace_.AddText("Showing About Box");
  host_.Show(about_);
}

void TMainMenu::CheckBox1Click() {
  debug_window = trace_.ToggleTracing();
  host_.SetDebugWindowVisible(debug_window);
  host_.BringMainWindowToFront();
}

}  // namespace fw
