// The locations editor's windows as an author sees them on the loaded project.
#include "editor_screenshots.h"
#include "editors/windows/t_location_dlg.h"

namespace fw::qt {

// The author changes the first location's text: the number dialog as it opens, then the text
// dialog as the editor fills it, cancelled.
bool SaveLocationScreenshots(const EditorStage& stage) {
  const Locations& locations = stage.windows.project().locations;
  CameraHost& camera = stage.camera;
  bool saved = SaveWindowPicture(&stage.windows.Get<TLocationDlgWindow>(), stage.dir);
  if (locations.Count() == 0) return saved;
  TypeNumber(camera, locations.At(0).number, Shot::kAsOpened);
  camera.Shoot<fw::TChangeLocDlg>(Answer::kCancel);
  stage.editors.locations.ChngLocClick();
  return camera.Done() && saved;
}

}  // namespace fw::qt
