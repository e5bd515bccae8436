#pragma once

#include <QString>
#include <QTemporaryDir>
#include <QWidget>

#include "camera_host.h"
#include "core/trace_sink.h"
#include "database/project.h"
#include "editors/editor_set.h"
#include "editors/windows/editor_windows.h"
#include "window_picture.h"

namespace fw::qt {

// Renders every editor window and dialog, filled as an author sees it on the project the
// windows work on, into `dir` as <ClassName>.png. Each dialog is opened by its presenter's own
// handler, driven by a scripted author. Answers false when a picture could not be made.
bool SaveEditorScreenshots(EditorWindows& windows, const QString& dir);

// The author types this number into the next dialog, the number dialog, and presses OK.
void TypeNumber(CameraHost& camera, Id number, Shot shot = Shot::kNone);

// What each family of pictures works with: the program's windows, and presenters of their own
// over the same project, driven by the scripted author.
struct EditorStage {
  EditorWindows& windows;
  CameraHost& camera;
  EditorSet& editors;
  const QString& dir;
};

// A throwaway project in a folder of its own, with presenters driven by the same author: for
// the dialogs that only a full collection or a failing save brings up.
class SideProject {
 public:
  explicit SideProject(CameraHost& camera)
      : project(dir_.path().toStdString()), editors(project, camera, trace_, camera) {}

 private:
  QTemporaryDir dir_;
  NullTrace trace_;

 public:
  Project project;
  EditorSet editors;
};

}  // namespace fw::qt
