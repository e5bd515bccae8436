// The pictures of the connections and objects editors' windows, each dialog opened by its
// editor's own handler so that it is filled exactly as the author sees it.
#include <QApplication>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "editor_screenshots.h"
#include "editors/windows/form_dialog.h"

namespace fw::qt {
namespace {

// Runs an editor's handler as the author would, pressing OK in every dialog it opens until the
// dialog of class `shot` opens, which is saved and cancelled; any other window is closed as Esc
// closes it.
bool SaveOpened(const std::function<void()>& handler, const QString& shot, const QString& dir) {
  bool saved = false;
  QTimer timer;
  QObject::connect(&timer, &QTimer::timeout, [&] {
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal || !modal->isVisible()) return;
    auto* dialog = qobject_cast<FormDialog*>(modal);
    if (dialog && dialog->objectName() == shot) {
      saved = SaveWindowPicture(dialog, dir);
      dialog->reject();
    } else if (dialog) {
      dialog->Button(Answer::kOk)->click();
    } else if (auto* other = qobject_cast<QDialog*>(modal)) {
      other->reject();
    }
  });
  timer.start(10);
  handler();
  return saved;
}

}  // namespace

// The menu, and the exits of the first location that has any, opened for a change.
bool SaveConnectionScreenshots(EditorWindows& windows, const QString& dir) {
  EditorSet& editors = windows.Editors();
  const auto& locations = windows.project().locations.All();
  bool saved = SaveWindowPicture(windows.Window("TConnectMenu"), dir);
  const auto shown = std::find_if(locations.begin(), locations.end(), [](const auto& l) {
    return std::any_of(l.Exits.begin(), l.Exits.end(), [](Id exit) { return exit != 0; });
  });
  if (shown != locations.end()) editors.shared.number.number.SetValue(shown->number);
  windows.Window("TChngCnctDlg");
  return SaveOpened([&] { editors.connections.ChngCnctClick(); }, "TChngCnctDlg", dir) && saved;
}

// The window, and the first object opened for a change (a new one when there is none).
bool SaveObjectScreenshots(EditorWindows& windows, const QString& dir) {
  EditorSet& editors = windows.Editors();
  const MGameObject& objects = windows.project().objects;
  bool saved = SaveWindowPicture(windows.Window("TObjectDlg"), dir);
  windows.Window("TNewObjDlg");
  if (objects.ObjectCount() == 0) {
    return SaveOpened([&] { editors.objects.NewObjectClick(); }, "TNewObjDlg", dir) && saved;
  }
  editors.shared.number.number.SetValue(objects.ObjectAt(0)->Number);
  return SaveOpened([&] { editors.objects.ChngObjectClick(); }, "TNewObjDlg", dir) && saved;
}

}  // namespace fw::qt
