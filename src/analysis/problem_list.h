#pragma once

#include <string>
#include <vector>

#include "analysis/finding.h"
#include "analysis/finding_kind.h"
#include "analysis/problem_groups.h"
#include "analysis/speller.h"
#include "database/project.h"

namespace fw {

// What the problems pane lists: the project check's findings, the ones the editors reported
// (an entry that did not compile) and, given a speller, the spelling's notes after the check's,
// errors first, and the counts for the pane's title. The findings are grouped by kind as they
// are made, so that the pane only shows the rows.
struct ProblemList {
  FindingGroups findings;
  FindingCounts counts;
  std::vector<FindingKind> kinds;  // of each finding
  ProblemRows grouped;
};

ProblemList BuildProblemList(const Project& project, const std::vector<Finding>& reported,
                             Speller* speller = nullptr);

// "Problems (2 errors, 1 warning, 0 notes)"
std::string ProblemsTitle(const FindingCounts& counts);

// The finding for an entry of `table` whose text did not compile, stopped at the 1-based
// token `position` (0 when the text as a whole was refused).
Finding EntryCompileFinding(Id table, std::string_view text, int position);

}  // namespace fw
