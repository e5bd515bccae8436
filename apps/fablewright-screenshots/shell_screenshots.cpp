#include "shell_screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "shell/main_menu.h"
#include "shell/misc_options.h"
#include "shell/windows/about_box.h"
#include "shell/windows/debug_window.h"
#include "shell/windows/misc_opt_window.h"

namespace fw::qt {
namespace {

// A dialog is shown without its event loop for as long as its picture takes, and drawn as it
// stands into <its class name>.png in `dir`.
bool Picture(QWidget& window, const QString& dir) {
  const bool was_visible = window.isVisible();
  window.show();
  QApplication::processEvents();
  const QString path = QDir(dir).filePath(window.objectName() + QStringLiteral(".png"));
  const bool saved = window.grab().save(path, "PNG");
  if (!was_visible) window.hide();
  return saved;
}

// The shell's host for its presenters' pictures: each form they show is drawn in the program's
// own window and closed as Esc closes it; so are the message boxes.
class ShellCamera final : public ShellHost, public Prompter {
 public:
  ShellCamera(QtShellHost& windows, QString dir) : windows_(windows), dir_(std::move(dir)) {}

  bool Ok() const { return ok_; }

  Answer Show(const MessageBox& box) override {
    return box.buttons == Buttons::kOk ? Answer::kOk : Answer::kCancel;
  }
  Answer Show(MiscOptionsForm& form) override {
    TMiscOptWindow* window = windows_.MiscOpt();
    if (!window) return Failed(form);
    window->Present(form, [&] { window->Load(form); });
    ok_ = Picture(*window, dir_) && ok_;
    return form.cancel_answer;
  }
  Answer Show(fw::TAboutBox& form) override {
    TAboutBoxWindow* window = windows_.AboutBox();
    if (!window) return Failed(form);
    window->Fill(form);
    ok_ = Picture(*window, dir_) && ok_;
    return form.cancel_answer;
  }
  void RunModal(WindowId) override { ok_ = false; }
  void SetDebugWindowVisible(bool) override {}
  void BringMainWindowToFront() override {}

 private:
  Answer Failed(const Form& form) {
    ok_ = false;
    return form.cancel_answer;
  }

  QtShellHost& windows_;
  QString dir_;
  bool ok_ = true;
};

}  // namespace

bool SaveShellScreenshots(QtShellHost& host, Project& project, const QString& dir) {
  bool saved = true;
  if (QWidget* main = host.MainWindow()) saved &= Picture(*main, dir);
  if (TDebugWindow* debug = host.DebugWindow()) saved &= Picture(*debug, dir);
  ShellCamera camera(host, dir);
  TraceLog trace([] { return 0; });
  fw::TMainMenu menu(project, camera, trace, camera);
  menu.ShowAbout();
  menu.MiscBtnClick();
  return camera.Ok() && saved;
}

}  // namespace fw::qt
