/*
 * Turns findings into report text, counts them and keeps them in order of severity. A line is
 * built from the file name, the record name, the severity and the message. The numeric order of
 * the severities matters: it is both the sort order and the index of a group, so errors must stay
 * first and notes last.
 */
#include "analysis/finding.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "core/str.h"

namespace fw {
namespace {

std::string TableRecordName(const RecordRef& r) {
  std::string name = Str("table ", r.number);
  if (r.entry != 0) name += Str(", entry ", r.entry);
  if (r.item != 0) name += Str(", item ", r.item);
  return name;
}

// Only exactly one drops the plural, so zero reads "0 errors".
std::string Counted(std::size_t n, std::string_view one) {
  return Str(n, " ", one, n == 1 ? "" : "s");
}

}  // namespace

std::string_view SeverityName(Severity severity) {
  switch (severity) {
    case Severity::kError:
      return "error";
    case Severity::kWarning:
      return "warning";
    case Severity::kNote:
      return "note";
  }
  // Reached only by a value outside the enumerators.
  return "error";
}

std::string RecordName(const RecordRef& r) {
  switch (r.kind) {
    case RecordKind::kFile:
      // Without a line the name is empty, which FindingLine relies on to leave the record out.
      return r.line != 0 ? Str("line ", r.line) : "";
    case RecordKind::kSettings:
      return "starting location";
    case RecordKind::kLocation:
      return Str("location ", r.number);
    case RecordKind::kObject:
      return Str("object ", r.number);
    case RecordKind::kMessage:
      return Str("message ", r.number);
    case RecordKind::kIntMessage:
      // A line number takes precedence over the message number, since a dropped line is found by
      // its place in the text file.
      return r.line != 0 ? Str("line ", r.line) : Str("internal message ", r.number);
    case RecordKind::kWord:
      return Str("word ", r.text);
    case RecordKind::kTable:
      return TableRecordName(r);
  }
  return "";
}

std::string FindingLine(const Finding& f) {
  const std::string record = RecordName(f.record);
  // The second separator depends on the record name, so a finding about a whole file does not show
  // two colons in a row.
  return Str(FileName(f.file), ": ", record, record.empty() ? "" : ": ", SeverityName(f.severity),
             ": ", f.message);
}

// Three kinds of finding: a pass for each moves its findings on in order, which keeps the order
// within each kind as a stable sort would, without its log n rounds of moves.
void SortBySeverity(std::vector<Finding>& findings) {
  const auto before = [](const Finding& a, const Finding& b) { return a.severity < b.severity; };
  // A list already in order costs one pass of comparisons and no allocation.
  if (std::is_sorted(findings.begin(), findings.end(), before)) return;
  std::vector<Finding> sorted;
  sorted.reserve(findings.size());
  for (Severity severity : {Severity::kError, Severity::kWarning, Severity::kNote}) {
    for (Finding& f : findings) {
      // Later passes still read the severity of moved findings. That works because moving an enum
      // only copies it, and each finding matches just one pass.
      if (f.severity == severity) sorted.push_back(std::move(f));
    }
  }
  findings = std::move(sorted);
}

FindingCounts CountFindings(const std::vector<Finding>& findings) {
  FindingCounts counts;
  for (const Finding& f : findings) {
    switch (f.severity) {
      case Severity::kError:
        ++counts.errors;
        break;
      case Severity::kWarning:
        ++counts.warnings;
        break;
      case Severity::kNote:
        ++counts.notes;
        break;
    }
  }
  return counts;
}

std::string SummaryLine(const FindingCounts& c) {
  return Str(Counted(c.errors, "error"), ", ", Counted(c.warnings, "warning"), ", ",
             Counted(c.notes, "note"));
}

// Takes off the size of each group it passes. With groups of 2, 3 and 4, row 6 becomes 4, then 1,
// and gives the second note.
const Finding& FindingGroups::operator[](std::size_t row) const {
  for (const std::vector<Finding>& group : groups_) {
    if (row < group.size()) return group[row];
    row -= group.size();
  }
  // The size is added because the remainder alone could be a valid index: with groups of 2, 3 and
  // 4, row 10 leaves 1, which would return a note instead of throwing.
  return groups_[2].at(groups_[2].size() + row);  // past the end: throws
}

std::vector<Finding> FindingGroups::Flatten() && {
  std::vector<Finding> all = std::move(groups_[0]);
  all.reserve(size());
  for (std::size_t s = 1; s < groups_.size(); ++s) {
    all.insert(all.end(), std::make_move_iterator(groups_[s].begin()),
               std::make_move_iterator(groups_[s].end()));
  }
  // Moving the elements out leaves the vectors at their old lengths, so they are reset and the
  // object reports no findings afterwards.
  groups_ = {};
  return all;
}

}  // namespace fw
