#pragma once

#include <filesystem>

namespace fw::guide {

// The small game that the author's guide (docs/guide.md) builds step by step, "The Lost Key",
// written as project files into `dir`, each entry compiled as the action tables editor
// compiles it. False, with the reason on the standard error, when it cannot be.
bool WriteGuideGame(const std::filesystem::path& dir);

}  // namespace fw::guide
