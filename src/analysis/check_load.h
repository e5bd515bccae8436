#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "analysis/finding.h"
#include "database/project.h"

namespace fw {

struct LoadedProject {
  std::unique_ptr<Project> project;
  // Files that could not be read whole, and records the load dropped because their number was
  // already taken (the next save would lose them).
  std::vector<Finding> findings;
};

// Reads every project file in `dir` without ever writing there: a missing Project.Int gives the
// defaults in memory, and a damaged file is reported and what was loaded kept.
LoadedProject LoadForCheck(const std::filesystem::path& dir);

}  // namespace fw
