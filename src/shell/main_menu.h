#pragma once

#include <string_view>

#include "core/prompter.h"
#include "database/edit_sink.h"
#include "database/project.h"
#include "shell/misc_options.h"
#include "shell/shell_host.h"
#include "shell/trace_log.h"

namespace fw {

// The main window: its buttons open the editors, the options, the About box and the play
// window, each modally, most after a trace line.
class TMainMenu {
 public:
  static constexpr std::string_view kCaption = "Fablewright";
  static constexpr std::string_view kApplicationTitle = "Project 1995/6 - Fablewright";

  // `edits` hears each change made from here (the options) as a named edit; none keeps no
  // history.
  TMainMenu(Project& project, Prompter& prompter, TraceLog& trace, ShellHost& host,
            EditSink* edits = nullptr)
      : project_(project),
        prompter_(prompter),
        trace_(trace),
        host_(host),
        misc_(project, prompter, host, edits) {}

  void FormShow();
  void VocabClick() { Open("Entering Vocab", WindowId::kVocabDlg); }
  void LocationsClick() { Open("Entering Locations", WindowId::kLocationDlg); }
  void ObjectsClick() { Open("Entering Objects", WindowId::kObjectDlg); }
  void ConnexionsClick() { Open("Entering Connections", WindowId::kConnectMenu); }
  void MiscBtnClick() { misc_.Run(); }
  void MessagesClick() { Open("Entering Messages", WindowId::kMessageDlg); }
  void InternalClick() { Open("Entering Internal Messages", WindowId::kIntMsgDlg); }
  void ActionsClick() { host_.RunModal(WindowId::kActDlg); }
  void TestButtonClick();
  void ShowAbout();
  // The "Debug Window" box: tracing and the debug window go off or on together.
  void CheckBox1Click();

  // CheckBox1, ticked at start.
  bool debug_window = true;

 private:
  void Open(std::string_view trace_line, WindowId window);

  Project& project_;
  Prompter& prompter_;
  TraceLog& trace_;
  ShellHost& host_;
  TMiscOpt misc_;
  TAboutBox about_;
};

}  // namespace fw
