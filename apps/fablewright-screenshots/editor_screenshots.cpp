#include "editor_screenshots.h"

#include <QDir>
#include <QPixmap>

namespace fw::qt {

// Each family of windows fills and renders its own, in its own file.
bool SaveVocabularyScreenshots(EditorWindows& windows, const QString& dir);
bool SaveLocationScreenshots(EditorWindows& windows, const QString& dir);
bool SaveConnectionScreenshots(EditorWindows& windows, const QString& dir);
bool SaveObjectScreenshots(EditorWindows& windows, const QString& dir);
bool SaveMessageAndActionScreenshots(EditorWindows& windows, const QString& dir);

namespace {

using Family = bool (*)(EditorWindows&, const QString&);

// One line per family.
const Family kFamilies[] = {
    SaveVocabularyScreenshots, SaveLocationScreenshots,         SaveConnectionScreenshots,
    SaveObjectScreenshots,     SaveMessageAndActionScreenshots,
};

}  // namespace

bool SaveWindowPicture(QWidget* window, const QString& dir) {
  if (!window) return false;
  window->ensurePolished();
  window->adjustSize();
  return window->grab().save(QDir(dir).filePath(window->objectName() + ".png"), "PNG");
}

bool SaveEditorScreenshots(EditorWindows& windows, const QString& dir) {
  bool saved = true;
  for (const Family family : kFamilies) saved = family(windows, dir) && saved;
  return saved;
}

}  // namespace fw::qt
