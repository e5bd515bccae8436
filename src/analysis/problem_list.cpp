#include "analysis/problem_list.h"

#include "analysis/check_project.h"
#include "core/str.h"

namespace fw {

ProblemList BuildProblemList(const Project& project, const std::vector<Finding>& reported) {
  ProblemList list;
  list.findings = reported;
  std::vector<Finding> checked = CheckProject(project);
  list.findings.insert(list.findings.end(), std::make_move_iterator(checked.begin()),
                       std::make_move_iterator(checked.end()));
  SortBySeverity(list.findings);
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
