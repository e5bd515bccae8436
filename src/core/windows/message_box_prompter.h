#pragma once

#include <QPoint>
#include <QWidget>
#include <optional>

#include "core/prompter.h"

namespace fw {

// The system message box for the logic's questions and notices. Enter presses the first button
// (OK or Yes), Esc answers Cancel, No, or OK when OK is the only button.
class QtPrompter final : public Prompter {
 public:
  explicit QtPrompter(QWidget* parent = nullptr) : parent_(parent) {}

  // The window the boxes stand over; the active window when none is set.
  void SetParent(QWidget* parent) { parent_ = parent; }
  // Makes every box wide enough for a window manager to show its title whole beside the title
  // bar's icon and buttons, however short its text.
  void SetTitleShownWhole(bool whole) { title_shown_whole_ = whole; }

  Answer Show(const MessageBox& box) override;
  // The same box with its top left corner at a given point of the screen.
  Answer ShowAt(const MessageBox& box, std::optional<QPoint> top_left);

 private:
  QWidget* parent_;
  bool title_shown_whole_ = false;
};

}  // namespace fw
