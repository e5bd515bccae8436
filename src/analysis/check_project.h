#pragma once

#include <vector>

#include "analysis/finding.h"
#include "database/project.h"

namespace fw {

// Everything in the project that points at nothing, cannot be reached or is never used, in the
// order of the files and, within each severity, of the records. One pass with indexes over each
// collection.
std::vector<Finding> CheckProject(const Project& project);
// The same findings, left in their groups.
FindingGroups CheckProjectBySeverity(const Project& project);

}  // namespace fw
