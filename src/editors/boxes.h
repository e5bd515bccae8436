#pragma once

#include <string>

#include "core/prompter.h"

namespace fw {

// The editors' message boxes, by icon. Every one but the questions has a single OK button.

inline MessageBox PlainBox(std::string text, std::string caption) {
  return {std::move(text), std::move(caption), Icon::kNone, Buttons::kOk};
}
inline MessageBox InfoBox(std::string text, std::string caption) {
  return {std::move(text), std::move(caption), Icon::kInformation, Buttons::kOk};
}
inline MessageBox WarningBox(std::string text, std::string caption) {
  return {std::move(text), std::move(caption), Icon::kWarning, Buttons::kOk};
}
inline MessageBox QuestionBox(std::string text, std::string caption,
                              Buttons buttons = Buttons::kYesNo) {
  return {std::move(text), std::move(caption), Icon::kQuestion, buttons};
}

}  // namespace fw
