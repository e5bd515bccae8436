#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "database/open_target.h"
#include "database/project.h"
#include "database/record_marks.h"
#include "interpreter/coverage_recorder.h"

namespace fw {

// How many of a kind of record the test games reached, of how many there are.
struct CoverageCount {
  std::size_t reached = 0;
  std::size_t total = 0;
  bool operator==(const CoverageCount&) const = default;
};

// What no test game reached, one kind per value, in the order the report lists them.
enum class CoverageGapKind {
  kEntryNeverRan,
  kConditionNeverTrue,   // of an entry that was tried: it never held (or was never reached)
  kConditionNeverFalse,  // of an entry that was tried: it held every time it was tested
  kMessageNeverPrinted,
  kRoomNeverVisited,
  kExitNeverTaken,
  kObjectNeverTaken,
};

struct CoverageGap {
  CoverageGapKind kind = CoverageGapKind::kEntryNeverRan;
  Id number = 0;          // the table, message, location or object
  std::size_t place = 0;  // an entry's place in its table, from 0
  std::size_t item = 0;   // a condition's place in its entry, from 0
  Id exit = 0;            // an exit's direction, 1 to 13
  std::string text;       // one line, Windows-1252: "table 3, entry 2, GET LAMP: never ran"
  OpenTarget target;      // where the record opens
};

// What a set of test games exercised of a project. Entries count over every table; messages,
// rooms and objects by their numbers; exits over the exits (1 to 13) of the rooms play uses.
struct CoverageReport {
  CoverageCount entries;
  CoverageCount messages;
  CoverageCount rooms;
  CoverageCount exits;
  CoverageCount objects;
  std::vector<CoverageGap> gaps;
};

CoverageReport MakeCoverageReport(const Project& project, const CoverageRecorder& recorder);

// "entries 212 of 240, 88 %; messages 40 of 50; rooms 30 of 31; exits 70 of 90"; the share is
// rounded down, so 100 % means every entry ran.
std::string CoverageSummaryLine(const CoverageReport& report);
// "objects taken 3 of 7"
std::string ObjectsTakenLine(const CoverageReport& report);
// The summary line, the objects line and every gap, one line each ending in "\n".
std::string CoverageText(const CoverageReport& report);
// The kind as the JSON report names it: "entry", "condition_never_true", "location", ...
std::string_view GapKindName(CoverageGapKind kind);

// The entries never run and the rooms never visited, for the index and the map to mark.
RecordMarks NeverReachedMarks(const CoverageReport& report);

}  // namespace fw
