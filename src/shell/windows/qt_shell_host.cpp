/*
 * Connects the shell's requests to the real windows, which are registered first through the
 * setters. The host keeps plain pointers and does not delete the windows, so a registered window
 * must outlive its use here.
 */
#include "shell/windows/qt_shell_host.h"

#include "core/windows/widget_names.h"
#include "shell/windows/about_box.h"
#include "shell/windows/debug_window.h"
#include "shell/windows/misc_opt_window.h"
#include "shell/windows/window_place.h"

namespace fw::qt {
void QtShellHost::SetOpener(WindowId window, std::function<void()> open) {
  openers_[WindowIndex(window)] = std::move(open);
}

// Does nothing when no opener is set for the window.
void QtShellHost::RunModal(WindowId window) {
  // Every window the main window opens is registered when the program starts.
  if (const auto& open = openers_[WindowIndex(window)]) open();
}

// Without a registered window the form is answered as if cancelled.
Answer QtShellHost::Show(MiscOptionsForm& form) {
  return misc_ ? misc_->Run(form) : form.cancel_answer;
}

Answer QtShellHost::Show(fw::TAboutBox& form) {
  return about_ ? about_->Run(form) : form.cancel_answer;
}

void QtShellHost::SetDebugWindow(TDebugWindow* window) {
  debug_ = window;
  // Adds an event filter to the window, so each window should be registered once.
  if (window) KeepFullHeightAtTopLeft(*window);
}

void QtShellHost::SetDebugWindowVisible(bool visible) {
  if (debug_) debug_->setVisible(visible);
}

void QtShellHost::BringMainWindowToFront() {
  if (!main_) return;
  main_->raise();
  main_->activateWindow();
}

}  // namespace fw::qt
