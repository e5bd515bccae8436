#pragma once

#include <QString>

#include "database/project.h"
#include "shell/windows/qt_shell_host.h"

namespace fw::qt {

// Pictures of the application shell's windows as the author sees them: the main window and the
// debug window as they stand, and the About box and the options as their presenters fill them
// for `project`.
bool SaveShellScreenshots(QtShellHost& host, Project& project, const QString& dir);

}  // namespace fw::qt
