#include "shell_screenshots.h"

#include <QApplication>
#include <QDir>
#include <QPixmap>

#include "shell/windows/about_box.h"
#include "shell/windows/debug_window.h"
#include "shell/windows/misc_opt_window.h"

namespace fw::qt {
namespace {

// A dialog is shown without its event loop for as long as its picture takes.
bool Picture(QWidget& window, const QString& dir) {
  const bool was_visible = window.isVisible();
  window.show();
  QApplication::processEvents();
  const bool saved = SaveWindowPicture(window, dir);
  if (!was_visible) window.hide();
  return saved;
}

}  // namespace

bool SaveWindowPicture(QWidget& window, const QString& dir) {
  const QString path = QDir(dir).filePath(window.objectName() + QStringLiteral(".png"));
  return window.grab().save(path, "PNG");
}

bool SaveShellScreenshots(QtShellHost& host, const GameSettings& settings, const QString& dir) {
  bool saved = true;
  if (QWidget* main = host.MainWindow()) saved &= Picture(*main, dir);
  if (TDebugWindow* debug = host.DebugWindow()) saved &= Picture(*debug, dir);
  if (TAboutBox* about = host.AboutBox()) {
    about->Fill(fw::TAboutBox{});
    saved &= Picture(*about, dir);
  }
  if (TMiscOpt* misc = host.MiscOpt()) {
    MiscOptionsForm form;
    form.start_location.SetValue(settings.StartLocation);
    form.max_objects.SetValue(settings.MaxObjects);
    form.max_weight.SetValue(settings.MaxWeight);
    misc->Fill(form);
    saved &= Picture(*misc, dir);
  }
  return saved;
}

}  // namespace fw::qt
