#include "shell/windows/program_icon.h"

// The picture is compiled into this library; a static library's resources must be registered
// by hand, and from outside any namespace.
static void RegisterShellResources() { Q_INIT_RESOURCE(shell_windows); }

namespace fw::qt {

namespace {

QIcon Picture(const QString& name) {
  static const bool registered = (RegisterShellResources(), true);
  (void)registered;
  return QIcon(QStringLiteral(":/fablewright/") + name + QStringLiteral(".svg"));
}

}  // namespace

QIcon ProgramIcon() { return Picture(QStringLiteral("fablewright")); }

QIcon ButtonPicture(const QString& name) { return Picture(name); }

}  // namespace fw::qt
