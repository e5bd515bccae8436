#pragma once

#include <string>
#include <vector>

#include "analysis/finding.h"

namespace fw::check {

// One line per finding in the order given, then the summary line; UTF-8.
std::string TextReport(const std::vector<Finding>& findings);
// The same findings and counts as one JSON document; UTF-8.
std::string JsonReport(const std::string& dir, const std::vector<Finding>& findings);

// 0 when no finding is an error, otherwise 1.
int ExitStatus(const std::vector<Finding>& findings);

}  // namespace fw::check
