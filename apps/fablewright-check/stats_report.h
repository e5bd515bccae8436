#pragma once

#include <string>

#include "analysis/text_counts.h"

namespace fw::check {

// The counts as CountLines gives them, one a line.
std::string StatsTextReport(const ProjectCounts& counts);
// The same counts as one JSON document.
std::string StatsJsonReport(const std::string& dir, const ProjectCounts& counts);

}  // namespace fw::check
