// The problems grouped by kind and filtered: the headings, their counts and the rows under them.
#include "analysis/problem_groups.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "analysis/finding.h"
#include "analysis/finding_kind.h"

namespace fw {
namespace {

// The severity given here does not pick the group; Fixture puts each finding into the group of
// that severity itself.
Finding At(Severity severity, Id location, std::string message) {
  return {severity, ProjectFile::kLocations, Ref(RecordKind::kLocation, location),
          std::move(message)};
}

// Two exits to nowhere around a warning about an exit no word selects, and another of those.
FindingGroups Fixture() {
  FindingGroups findings;
  // The groups are numbered through as one list, errors before warnings, so these two are findings
  // 0 and 1 and the warnings below are 2 and 3.
  std::vector<Finding>& errors = findings.Group(Severity::kError);
  errors.push_back(At(Severity::kError, 3, "exit 1 leads to location 99, which does not exist"));
  errors.push_back(At(Severity::kError, 7, "exit 2 leads to location 98, which does not exist"));
  std::vector<Finding>& warnings = findings.Group(Severity::kWarning);
  warnings.push_back(At(Severity::kWarning, 4,
                        "exit 5 leads to location 3, but no noun has the value 5, so the player "
                        "cannot type it"));
  warnings.push_back(At(Severity::kWarning, 9,
                        "exit 5 leads to location 7, but no noun has the value 5, so the player "
                        "cannot type it"));
  return findings;
}

// Each row as the pane shows it.
std::vector<std::string> Lines(const FindingGroups& findings, const ProblemRows& rows) {
  std::vector<std::string> lines;
  // A row must be asked whether it is a heading before its number is used as an index: a heading's
  // negative number cast to size_t would land far outside the findings.
  for (std::size_t row = 0; row < rows.rows.size(); ++row) {
    lines.push_back(rows.IsHeading(row)
                        ? HeadingLine(rows.HeadingAt(row))
                        : FindingLine(findings[static_cast<std::size_t>(rows.rows[row])]));
  }
  return lines;
}

TEST(ProblemGroups, EachKindComesUnderItsHeadingWithItsCountInTheOrderFirstFound) {
  const FindingGroups findings = Fixture();
  std::vector<FindingKind> kinds;
  // GroupFindings also fills kinds, with one entry for each finding in the findings' order, not
  // one for each heading.
  const ProblemRows grouped = GroupFindings(findings, kinds);
  EXPECT_EQ(kinds,
            (std::vector<FindingKind>{FindingKind::kExitNowhere, FindingKind::kExitNowhere,
                                      FindingKind::kExitUntypable, FindingKind::kExitUntypable}));
  // Headings count down from -1, which leaves 0 free for the first finding: -1 heads findings 0
  // and 1, -2 heads 2 and 3.
  EXPECT_EQ(grouped.rows, (std::vector<std::int32_t>{-1, 0, 1, -2, 2, 3}));
  EXPECT_EQ(Lines(findings, grouped)[0], "exit leads nowhere (2)");
  EXPECT_EQ(Lines(findings, grouped)[3], "exit no word selects (2)");
  EXPECT_EQ(KindOf(At(Severity::kNote, 1, "an unheard-of complaint")), FindingKind::kOther);
}

TEST(ProblemGroups, TheFilterKeepsTheRowsHoldingTheTextAndCountsThemAgain) {
  const FindingGroups findings = Fixture();
  std::vector<FindingKind> kinds;
  const ProblemRows grouped = GroupFindings(findings, kinds);
  // The colon in the first query keeps out the "location 99" and "location 98" of the two errors.
  // "location 3" is one finding's own place and part of another's message, so both headings stay,
  // each with a count of 1. No finding says "leads nowhere", only the heading does, and a match
  // there keeps the findings under it. A heading left without findings goes too, so the last query
  // gives no rows.
  const struct {
    std::string query;
    std::vector<std::string> lines;
  } cases[] = {
      {"LOCATION 9:",
       {"exit no word selects (1)",
        "Project.Loc: location 9: warning: exit 5 leads to location 7, but no noun has the value "
        "5, so the player cannot type it"}},
      {"location 3",
       {"exit leads nowhere (1)",
        "Project.Loc: location 3: error: exit 1 leads to location 99, which does "
        "not exist",
        "exit no word selects (1)",
        "Project.Loc: location 4: warning: exit 5 leads to location 3, but no noun "
        "has the value 5, so the player cannot type it"}},
      {"Leads Nowhere",
       {"exit leads nowhere (2)", Lines(findings, grouped)[1], Lines(findings, grouped)[2]}},
      {"zqxw", {}},
  };
  for (const auto& c : cases) {
    const ProblemRows kept = FilterRows(findings, grouped, c.query);
    EXPECT_EQ(Lines(findings, kept), c.lines) << c.query;
  }
  // A longer query over what a shorter one kept finds what it finds over the whole list.
  const ProblemRows exits = FilterRows(findings, grouped, "exit 5");
  // Both warnings hold "exit 5" but only the one at location 9 holds the longer text, so the
  // second filter has to drop a row from an already filtered list.
  EXPECT_EQ(Lines(findings, FilterRows(findings, exits, "exit 5 leads to location 7")),
            Lines(findings, FilterRows(findings, grouped, "exit 5 leads to location 7")));
}

}  // namespace
}  // namespace fw
