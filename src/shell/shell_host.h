#pragma once

#include <string>
#include <string_view>

#include "core/form.h"
#include "core/prompter.h"
#include "shell/startup.h"

namespace fw {

// The Miscellaneous Options window: the three game-wide settings.
struct MiscOptionsForm : Form {
  MiscOptionsForm() { caption = "Miscellaneous Options"; }

  static constexpr std::string_view kStartTitle = "Starting Location";
  static constexpr std::string_view kMaxObjectsTitle = "Max. Objects carryable";
  static constexpr std::string_view kMaxWeightTitle = "Max. Weight carryable";
  static constexpr std::string_view kFontTitle = "Font";
  static constexpr std::string_view kChangeFont = "&Change";    // always disabled
  NumberField start_location = NumberField::Spin(0, 0, 65500);  // StartLocBox
  NumberField max_objects = NumberField::Spin(0, 0, 65500);     // MaxObjBox
  NumberField max_weight = NumberField::Spin(0, 0, 65500);      // MaxWtBox
  TextField font = ReadOnly("Not Implemented");                 // FontBox

 private:
  static TextField ReadOnly(std::string text) {
    TextField f;
    f.text = std::move(text);
    f.read_only = true;
    return f;
  }
};

struct TAboutBox : Form {
  TAboutBox() {
    caption = "About";
    buttons = Buttons::kOk;
    cancel_answer = Answer::kOk;
  }

  static constexpr std::string_view kProductName = "Fablewright";
  static constexpr std::string_view kVersion = "Version 0.2 - 17/05/96";
};

// What the main window needs from the windowing side. RunModal shows a window modally and
// returns when it closes; Show runs a form as the editors' dialog host does, OK handler included.
class ShellHost {
 public:
  virtual ~ShellHost() = default;

  virtual void RunModal(WindowId window) = 0;
  virtual Answer Show(MiscOptionsForm& form) = 0;
  virtual Answer Show(TAboutBox& form) = 0;
  virtual void SetDebugWindowVisible(bool visible) = 0;
  virtual void BringMainWindowToFront() = 0;
};

}  // namespace fw
