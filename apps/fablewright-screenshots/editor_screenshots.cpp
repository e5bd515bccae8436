/*
 * Runs the families of editor pictures one after another on a shared stage. The presenters are
 * built over the windows' project but open their dialogs through the camera, so the scripted steps
 * answer them. The result is true only if all the families succeed.
 */
#include "editor_screenshots.h"

namespace fw::qt {

// Each family of windows fills and renders its own, in its own file.
bool SaveVocabularyScreenshots(const EditorStage& stage);
bool SaveLocationScreenshots(const EditorStage& stage);
bool SaveConnectionScreenshots(const EditorStage& stage);
bool SaveObjectScreenshots(const EditorStage& stage);
bool SaveMessageAndActionScreenshots(const EditorStage& stage);

namespace {

using Family = bool (*)(const EditorStage&);

// One line per family.
const Family kFamilies[] = {
    SaveVocabularyScreenshots, SaveLocationScreenshots,         SaveConnectionScreenshots,
    SaveObjectScreenshots,     SaveMessageAndActionScreenshots,
};

}  // namespace

void TypeNumber(CameraHost& camera, Id number, Shot shot) {
  // The number is captured by value because the step runs later, when the presenter opens its
  // dialog.
  camera.Next<fw::TEnterNumberDlg>(
      [number](fw::TEnterNumberDlg& form) {
        form.number.SetValue(number);
        return Answer::kOk;
      },
      shot);
}

bool SaveEditorScreenshots(EditorWindows& windows, const QString& dir) {
  CameraHost camera(windows.Host(), dir);
  NullTrace trace;
  EditorSet editors(windows.project(), camera, trace, camera);
  const EditorStage stage{windows, camera, editors, dir};
  bool saved = true;
  // The family is called before saved is tested, so one failure does not keep the later pictures
  // from being made.
  for (const Family family : kFamilies) saved = family(stage) && saved;
  return saved;
}

}  // namespace fw::qt
