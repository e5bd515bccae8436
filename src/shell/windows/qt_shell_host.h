#pragma once

#include <QWidget>
#include <array>
#include <functional>

#include "shell/shell_host.h"

namespace fw::qt {

class TAboutBoxWindow;
class TDebugWindow;
class TMiscOptWindow;

// The main window's host on screen. The windows of the other layers are reached through
// openers that the program registers; a window without one says that it is still to come.
class QtShellHost final : public ShellHost {
 public:
  void SetOpener(WindowId window, std::function<void()> open);
  void SetMainWindow(QWidget* window) { main_ = window; }
  void SetAboutBox(TAboutBoxWindow* box) { about_ = box; }
  void SetMiscOpt(TMiscOptWindow* window) { misc_ = window; }
  // The debug window takes the screen's whole height, whatever the desktop and the scale.
  void SetDebugWindow(TDebugWindow* window);

  QWidget* MainWindow() const { return main_; }
  TAboutBoxWindow* AboutBox() const { return about_; }
  TMiscOptWindow* MiscOpt() const { return misc_; }
  TDebugWindow* DebugWindow() const { return debug_; }

  void RunModal(WindowId window) override;
  Answer Show(MiscOptionsForm& form) override;
  Answer Show(fw::TAboutBox& form) override;
  void SetDebugWindowVisible(bool visible) override;
  void BringMainWindowToFront() override;

 private:
  std::array<std::function<void()>, kWindowCount> openers_;
  QWidget* main_ = nullptr;
  TAboutBoxWindow* about_ = nullptr;
  TMiscOptWindow* misc_ = nullptr;
  TDebugWindow* debug_ = nullptr;
};

}  // namespace fw::qt
