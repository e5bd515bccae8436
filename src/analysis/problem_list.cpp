/*
 * Builds the list for the problems pane: the project check, then the spelling notes, then the
 * editors' findings, and at the end the counts and the grouped rows. It also makes the pane's
 * title and the finding for an entry that did not compile.
 */
#include "analysis/problem_list.h"

#include <iterator>

#include "analysis/check_project.h"
#include "analysis/spelling.h"
#include "core/str.h"

namespace fw {

// The check's findings stay in their groups; the few reported ones go before the check's of
// their severity.
ProblemList BuildProblemList(const Project& project, const std::vector<Finding>& reported,
                             Speller* speller) {
  ProblemList list{CheckProjectBySeverity(project), {}, {}, {}};
  if (speller != nullptr) {
    std::vector<Finding>& notes = list.findings.Group(Severity::kNote);
    std::vector<Finding> spelling = CheckSpelling(project, *speller);
    notes.insert(notes.end(), std::make_move_iterator(spelling.begin()),
                 std::make_move_iterator(spelling.end()));
  }
  for (const Severity severity : {Severity::kError, Severity::kWarning, Severity::kNote}) {
    std::vector<Finding>& group = list.findings.Group(severity);
    // `at` moves past each finding put in, so the reported ones keep their order: r1 and r2 before
    // c1 give r1, r2, c1. It is taken anew from insert, which may move the vector's storage.
    auto at = group.begin();
    for (const Finding& f : reported) {
      if (f.severity == severity) at = std::next(group.insert(at, f));
    }
  }
  // Counted and grouped last, because the rows hold places in the finished list.
  list.counts = list.findings.Counts();
  list.grouped = GroupFindings(list.findings, list.kinds);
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
  // A position of 0 names no token, so the message leaves it out.
  finding.message = position > 0
                        ? Str("the entry text \"", text, "\" does not compile (stopped at token ",
                              position, "; the debug trace tells why)")
                        : Str("the entry text \"", text, "\" does not compile");
  return finding;
}

}  // namespace fw
