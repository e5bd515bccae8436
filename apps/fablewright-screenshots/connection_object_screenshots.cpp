// The pictures of the connections and objects editors' windows, each dialog opened by its
// editor's own handler so that it is filled exactly as the author sees it.
#include <algorithm>

#include "editor_screenshots.h"
#include "editors/windows/t_connect_menu.h"
#include "editors/windows/t_object_dlg.h"

namespace fw::qt {
namespace {

// The author leaves the dialog as it opened.
template <typename F>
Answer Escape(F& form) {
  return form.cancel_answer;
}

}  // namespace

// The menu, and the exits of the first location that has any, opened for a change.
bool SaveConnectionScreenshots(const EditorStage& stage) {
  const auto& locations = stage.windows.project().locations.All();
  bool saved = SaveWindowPicture(&stage.windows.Get<TConnectMenuWindow>(), stage.dir);
  if (locations.empty()) return saved;
  const auto shown = std::find_if(locations.begin(), locations.end(), [](const auto& l) {
    return std::any_of(l.Exits.begin(), l.Exits.end(), [](Id exit) { return exit != 0; });
  });
  TypeNumber(stage.camera, (shown != locations.end() ? *shown : locations.front()).number);
  stage.camera.Next<fw::TChngCnctDlg>(Escape<fw::TChngCnctDlg>, Shot::kRunning);
  stage.editors.connections.ChngCnctClick();
  return stage.camera.Done() && saved;
}

// The window, and the first object opened for a change (a new one when there is none).
bool SaveObjectScreenshots(const EditorStage& stage) {
  const MGameObject& objects = stage.windows.project().objects;
  bool saved = SaveWindowPicture(&stage.windows.Get<TObjectDlgWindow>(), stage.dir);
  if (objects.ObjectCount() == 0) {
    stage.camera.Next<fw::TNewObjDlg>(Escape<fw::TNewObjDlg>, Shot::kRunning);
    stage.editors.objects.NewObjectClick();
  } else {
    TypeNumber(stage.camera, objects.ObjectAt(0)->Number);
    stage.camera.Next<fw::TNewObjDlg>(Escape<fw::TNewObjDlg>, Shot::kRunning);
    stage.editors.objects.ChngObjectClick();
  }
  return stage.camera.Done() && saved;
}

}  // namespace fw::qt
