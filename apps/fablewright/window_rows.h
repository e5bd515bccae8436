#pragma once

#include <QWidget>

#include "shell/startup.h"

namespace fw::desktop {

class DesktopProgram;

// Makes the Qt window of one row of the start-up table. Every row has its maker; a row
// without one does not compile.
QWidget* MakeWindow(DesktopProgram& program, WindowId id);

}  // namespace fw::desktop
