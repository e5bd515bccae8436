#include "shell/windows/program_icon.h"

// The picture is compiled into this library; a static library's resources must be registered
// by hand, and from outside any namespace.
static void RegisterShellResources() { Q_INIT_RESOURCE(shell_windows); }

namespace fw::qt {

QIcon ProgramIcon() {
  static const bool registered = (RegisterShellResources(), true);
  (void)registered;
  return QIcon(QStringLiteral(":/fablewright/fablewright.svg"));
}

}  // namespace fw::qt
