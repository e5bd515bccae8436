#pragma once

#include <string>
#include <vector>

#include "interpreter/coverage_report.h"
#include "interpreter/transcript_check.h"

namespace fw::play {

// What --coverage prints after the check's own lines: the summary line, the objects taken and
// one line per gap, each kept to its line and safe for a terminal.
std::string CoverageTextOutput(const CoverageReport& report);

// --coverage=json: the check's outcome and the coverage in one document (UTF-8), so that the
// standard output parses as a whole.
std::string CoverageJsonOutput(const std::string& dir,
                               const std::vector<TranscriptOutcome>& outcomes,
                               const CoverageReport& report);

}  // namespace fw::play
