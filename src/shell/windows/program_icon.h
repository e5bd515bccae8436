#pragma once

#include <QIcon>

namespace fw::qt {

// The program's picture: the About box shows it, and it is every window's icon.
QIcon ProgramIcon();

// A button's picture ("about", "exit"), drawn from its outline, so it is sharp at any scale.
QIcon ButtonPicture(const QString& name);

}  // namespace fw::qt
