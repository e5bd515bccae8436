#pragma once

#include <string>

namespace fw {

enum class Icon { kNone, kInformation, kWarning, kQuestion, kError };
enum class Buttons { kOk, kYesNo, kOkCancel };
enum class Answer { kOk, kCancel, kYes, kNo };

// A standard message box; texts are Windows-1252 bytes, line breaks as the program writes them.
struct MessageBox {
  std::string text;
  std::string caption;
  Icon icon = Icon::kNone;
  Buttons buttons = Buttons::kOk;
};

class Prompter {
 public:
  virtual ~Prompter() = default;
  virtual Answer Show(const MessageBox& box) = 0;
};

// The general error report: a failure nobody expected, shown in an error box.
inline void ReportError(Prompter& prompter, const std::string& text) {
  prompter.Show(MessageBox{text, "Error", Icon::kError, Buttons::kOk});
}

}  // namespace fw
