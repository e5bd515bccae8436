#pragma once

#include <QIcon>

namespace fw::qt {

// The program's picture: the About box shows it, and it is every window's icon.
QIcon ProgramIcon();

}  // namespace fw::qt
