#include "shell/windows/qt_shell_host.h"

#include <QMessageBox>

#include "core/windows/widget_names.h"
#include "shell/windows/about_box.h"
#include "shell/windows/debug_window.h"
#include "shell/windows/misc_opt_window.h"

namespace fw::qt {
namespace {

constexpr std::array<const char*, 8> kWindowTitles = {
    "The vocabulary editor",    "The locations editor", "The objects editor",
    "The connections editor",   "The messages editor",  "The internal messages editor",
    "The action tables editor", "The play window"};

void ShowComing(ShellWindow window, QWidget* parent) {
  QMessageBox box(QMessageBox::Information, QStringLiteral("Fablewright"),
                  QStringLiteral("%1 is coming in a later version of Fablewright.")
                      .arg(QLatin1String(kWindowTitles[static_cast<std::size_t>(window)])),
                  QMessageBox::Ok, parent);
  box.setObjectName(QStringLiteral("MessageBox"));
  box.exec();
}

}  // namespace

void QtShellHost::SetOpener(ShellWindow window, std::function<void()> open) {
  openers_[static_cast<std::size_t>(window)] = std::move(open);
}

void QtShellHost::RunModal(ShellWindow window) {
  const auto& open = openers_[static_cast<std::size_t>(window)];
  if (open) {
    open();
  } else {
    ShowComing(window, main_);
  }
}

Answer QtShellHost::Show(MiscOptionsForm& form) {
  return misc_ ? misc_->Run(form) : form.cancel_answer;
}

Answer QtShellHost::Show(fw::TAboutBox& form) {
  return about_ ? about_->Run(form) : form.cancel_answer;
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
