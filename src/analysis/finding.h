#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "database/project.h"

namespace fw {

// Errors first: the order in which a report lists them.
enum class Severity { kError, kWarning, kNote };

// What a finding is about, enough for a window to open the record.
enum class RecordKind {
  kFile,        // the file as a whole (a load that failed)
  kSettings,    // the starting location in PROJECT.MSC
  kLocation,    // number; exit when the finding is about one exit
  kObject,      // number
  kMessage,     // number
  kIntMessage,  // number; line for a line of Project.Int the load dropped
  kWord,        // text; position is the word's place in the vocabulary
  kTable,       // number; entry and item (1-based) when the finding is about one of them
};

struct RecordRef {
  RecordKind kind = RecordKind::kFile;
  Id number = 0;
  std::size_t position = 0;  // place in its collection (from 0) where that tells records apart
  std::string text;          // a word's text; of another record, the word a spelling note is about
  int exit = 0;              // 1 to 14
  std::size_t entry = 0;     // 1-based, 0 for the whole table
  std::size_t item = 0;      // 1-based, 0 for the whole entry
  std::size_t line = 0;      // 1-based line of a text file, 0 when not about a line
};

// A record of a numbered collection; the other fields stay at their defaults.
inline RecordRef Ref(RecordKind kind, Id number, std::size_t position = 0) {
  RecordRef ref;
  ref.kind = kind;
  ref.number = number;
  ref.position = position;
  return ref;
}

struct Finding {
  Severity severity = Severity::kError;
  ProjectFile file = ProjectFile::kSettings;
  RecordRef record;
  std::string message;  // one line, Windows-1252 like the texts it quotes
};

std::string_view SeverityName(Severity severity);
// The record as an author names it: "location 12", "table 3, entry 12, item 4".
std::string RecordName(const RecordRef& record);
// "Project.Loc: location 12: error: exit 3 (EAST) leads to location 99, which does not exist"
std::string FindingLine(const Finding& finding);
// Errors, then warnings, then notes; within each, the order they were found in.
void SortBySeverity(std::vector<Finding>& findings);

struct FindingCounts {
  std::size_t errors = 0;
  std::size_t warnings = 0;
  std::size_t notes = 0;
};
FindingCounts CountFindings(const std::vector<Finding>& findings);

// Findings in one group per severity, errors first, each in the order found. A list of a
// million findings is read in that order without being moved into one vector.
class FindingGroups {
 public:
  std::size_t size() const { return groups_[0].size() + groups_[1].size() + groups_[2].size(); }
  // The finding at `row` of the whole list.
  const Finding& operator[](std::size_t row) const;
  std::vector<Finding>& Group(Severity severity) {
    return groups_[static_cast<std::size_t>(severity)];
  }
  FindingCounts Counts() const { return {groups_[0].size(), groups_[1].size(), groups_[2].size()}; }
  // The whole list in one vector.
  std::vector<Finding> Flatten() &&;

 private:
  std::array<std::vector<Finding>, 3> groups_;
};
// "2 errors, 1 warning, 0 notes"
std::string SummaryLine(const FindingCounts& counts);

}  // namespace fw
