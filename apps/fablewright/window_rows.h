#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "database/project.h"

namespace fw::desktop {

class DesktopProgram;

// One window of the program, in the order of creation at start-up. Its creation may load a
// collection, and its destruction at shutdown may write one.
struct WindowRow {
  std::string_view window;  // the class name
  // Creates the window (the name is given, so one function can make a family of windows).
  void (*create)(DesktopProgram& program, std::string_view window);
  std::optional<ProjectFile> load;
  std::optional<ProjectFile> save;
};

extern const std::array<WindowRow, 29> kWindowRows;

}  // namespace fw::desktop
