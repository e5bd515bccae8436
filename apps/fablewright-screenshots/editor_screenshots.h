#pragma once

#include <QString>
#include <QWidget>

#include "editors/windows/editor_windows.h"

namespace fw::qt {

// Renders every editor window and dialog, filled as an author sees it on the project the
// windows work on, into `dir` as <ClassName>.png. Answers false when a picture could not be
// written.
bool SaveEditorScreenshots(EditorWindows& windows, const QString& dir);

// Writes one window's picture as <its objectName>.png into `dir`.
bool SaveWindowPicture(QWidget* window, const QString& dir);

}  // namespace fw::qt
