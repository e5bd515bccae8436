#pragma once

// The desktop program takes the same project lock as every other program that writes a project.
#include "core/project_lock.h"

namespace fw::desktop {
using fw::ProjectLock;
}  // namespace fw::desktop
