#pragma once

// The player shows project texts as every other program does on a terminal.
#include "core/terminal_text.h"

namespace fw::play {
using fw::ForTerminal;
using fw::HasTerminalControls;
}  // namespace fw::play
