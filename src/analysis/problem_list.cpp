#include "analysis/problem_list.h"

#include <algorithm>
#include <iterator>

#include "analysis/check_project.h"
#include "core/str.h"

namespace fw {

// The check's findings come sorted already; the few reported ones are merged in, each before
// the check's of its severity, so no pass moves the long list more than once.
ProblemList BuildProblemList(const Project& project, const std::vector<Finding>& reported) {
  ProblemList list;
  std::vector<Finding> checked = CheckProject(project);
  if (reported.empty()) {
    list.findings = std::move(checked);
  } else {
    std::vector<Finding> first = reported;
    SortBySeverity(first);
    list.findings.reserve(first.size() + checked.size());
    std::merge(std::make_move_iterator(first.begin()), std::make_move_iterator(first.end()),
               std::make_move_iterator(checked.begin()), std::make_move_iterator(checked.end()),
               std::back_inserter(list.findings),
               [](const Finding& a, const Finding& b) { return a.severity < b.severity; });
  }
  list.counts = CountFindings(list.findings);
  return list;
}

std::string ProblemsTitle(const FindingCounts& counts) {
  return Str("Problems (", SummaryLine(counts), ")");
}

Finding EntryCompileFinding(Id table, std::string_view text, int position) {
  Finding finding;
  finding.severity = Severity::kError;
  finding.file = ProjectFile::kTables;
  finding.record = Ref(RecordKind::kTable, table);
  finding.message = position > 0
                        ? Str("the entry text \"", text, "\" does not compile (stopped at token ",
                              position, "; the debug trace tells why)")
                        : Str("the entry text \"", text, "\" does not compile");
  return finding;
}

}  // namespace fw
