/*
 * Compares a recorder's marks with the project's records and lists what was never reached.
 * ReportBuilder makes one pass per kind of record, counting totals and reached ones and appending
 * a gap for the rest, so the order of the passes is the order of the list. The summary, the full
 * text and the index and map marks are then made from the finished report alone, without the
 * recorder.
 */
#include "interpreter/coverage_report.h"

#include <array>

#include "core/str.h"
#include "database/condacts.h"
#include "database/entry_source.h"
#include "database/location_index.h"
#include "database/word_texts.h"
#include "interpreter/entry_heading.h"

namespace fw {
namespace {

using Kind = CoverageGapKind;

// Indexed by the value of CoverageGapKind, so the names must keep the order of that enum, and a
// new kind needs its name at the same position.
constexpr std::array<std::string_view, 7> kKindNames = {
    "entry",  "condition_never_true", "condition_never_false", "message", "location", "exit",
    "object",
};

// An item whose code has no catalogue row counts as no condition. The recorder leaves such items
// unmarked, so they would otherwise all be listed as never true.
bool IsCondition(const MGameCondAct& item) {
  const CondActInfo* row = CondActByCode(item.Code);
  return row != nullptr && !row->IsAction();
}

// Numbers seen once each, for collections that may hold a number twice.
class Distinct {
 public:
  // True the first time a number comes and false after that: 5, 7, 5 answers true, true, false.
  // The bits grow to fit the largest number seen.
  bool First(Id number) {
    if (number >= seen_.size()) seen_.resize(std::size_t{number} + 1);
    if (seen_[number]) return false;
    seen_[number] = true;
    return true;
  }

 private:
  std::vector<bool> seen_;
};

class ReportBuilder {
 public:
  // The word texts are built once here and shared by every heading, instead of searching the
  // vocabulary for each gap.
  ReportBuilder(const Project& project, const CoverageRecorder& recorder)
      : project_(project), recorder_(recorder), words_(project.vocabulary) {}

  // Moves the report out, so it can be called only on an expiring builder, which has nothing left
  // to give afterwards.
  CoverageReport Build() && {
    AddEntries();
    AddConditions();
    AddMessages();
    AddRooms();
    AddObjects();
    return std::move(report_);
  }

 private:
  // Place, item and exit stay 0 for the kinds of gap that do not use them.
  void Gap(Kind kind, Id number, std::string text, OpenTarget target, std::size_t place = 0,
           std::size_t item = 0, Id exit = 0) {
    report_.gaps.push_back(CoverageGap{kind, number, place, item, exit, std::move(text), target});
  }

  void AddEntries() {
    const std::vector<MGameTable>& tables = project_.tables.Tables;
    for (std::size_t t = 0; t < tables.size(); ++t) {
      const MGameTable& table = tables[t];
      for (std::size_t e = 0; e < table.Table.size(); ++e) {
        ++report_.entries.total;
        if (recorder_.EntryRan(t, e)) {
          ++report_.entries.reached;
          continue;
        }
        // Two numberings meet here: the recorder is asked by the table's position in the list,
        // while the heading, the gap and the target carry its TableNumber. The place stays counted
        // from 0; only the heading shows it from 1.
        Gap(Kind::kEntryNeverRan, table.TableNumber,
            EntryHeading(table.TableNumber, e, table.Table[e], words_) + ": never ran",
            {OpenDialog::kEntry, table.TableNumber, e}, e);
      }
    }
  }

  // Only the entries some phrase tried: the conditions of one never tried tell nothing more
  // than that it never ran.
  void AddConditions() {
    const std::vector<MGameTable>& tables = project_.tables.Tables;
    for (std::size_t t = 0; t < tables.size(); ++t) {
      const MGameTable& table = tables[t];
      for (std::size_t e = 0; e < table.Table.size(); ++e) {
        if (!recorder_.EntryTried(t, e)) continue;
        const MGameTableEntry& entry = table.Table[e];
        for (std::size_t i = 0; i < entry.TableEntry.size(); ++i) {
          if (!IsCondition(entry.TableEntry[i])) continue;
          const bool was_true = recorder_.ConditionWasTrue(t, e, i);
          if (was_true && recorder_.ConditionWasFalse(t, e, i)) continue;
          // Each condition gives at most one gap. If the first of two conditions always fails, the
          // second has neither mark and is listed as never true, not also as never false.
          Gap(was_true ? Kind::kConditionNeverFalse : Kind::kConditionNeverTrue, table.TableNumber,
              Str(EntryHeading(table.TableNumber, e, entry, words_), ": item ", i + 1, ", ",
                  ItemSourceText(entry.TableEntry[i]), was_true ? ": never false" : ": never true"),
              {OpenDialog::kEntry, table.TableNumber, e}, e, i);
        }
      }
    }
  }

  void AddMessages() {
    Distinct distinct;
    for (const MGameMessage& m : project_.messages.All()) {
      if (!distinct.First(m.number)) continue;
      ++report_.messages.total;
      if (recorder_.MessageWasPrinted(m.number)) {
        ++report_.messages.reached;
      } else {
        Gap(Kind::kMessageNeverPrinted, m.number, Str("message ", m.number, ": never printed"),
            {OpenDialog::kMessage, m.number, 0});
      }
    }
  }

  // Rooms first, then their exits, each room's exits as play finds them (the last location of
  // a number).
  void AddRooms() {
    LocationIndex index;
    index.Build(project_.locations);
    Distinct distinct;
    std::vector<const MGameLocation*> played;
    for (const MGameLocation& l : project_.locations.All()) {
      if (!distinct.First(l.number)) continue;
      ++report_.rooms.total;
      // Points into the project's own locations, which must therefore not change until the exits
      // have been added.
      played.push_back(&project_.locations.At(index.Find(l.number)));
      if (recorder_.RoomWasVisited(l.number)) {
        ++report_.rooms.reached;
      } else {
        Gap(Kind::kRoomNeverVisited, l.number, Str("location ", l.number, ": never visited"),
            {OpenDialog::kLocationText, l.number, 0});
      }
    }
    for (const MGameLocation* l : played) AddExits(*l);
  }

  // Directions count from 1 and Exits from 0, so direction 3 reads Exits[2]. A 0 there means no
  // exit, which is left out of the total.
  void AddExits(const MGameLocation& l) {
    for (Id direction = 1; direction <= kMovementNouns; ++direction) {
      if (l.Exits[direction - 1] == 0) continue;
      ++report_.exits.total;
      if (recorder_.ExitWasTaken(l.number, direction)) {
        ++report_.exits.reached;
        continue;
      }
      // A direction without a noun in the vocabulary is shown by its number alone, with no
      // brackets.
      const std::string_view word = words_.TextOf(direction, kNoun);
      Gap(Kind::kExitNeverTaken, l.number,
          Str("location ", l.number, ", exit ", direction, word.empty() ? "" : " (", word,
              word.empty() ? "" : ")", ": never taken"),
          {OpenDialog::kConnections, l.number, 0}, 0, 0, direction);
    }
  }

  void AddObjects() {
    Distinct distinct;
    for (const GameObject& o : project_.objects.All()) {
      if (!distinct.First(o.Number)) continue;
      ++report_.objects.total;
      if (recorder_.ObjectWasTaken(o.Number)) {
        ++report_.objects.reached;
      } else {
        Gap(Kind::kObjectNeverTaken, o.Number, Str("object ", o.Number, ": never taken"),
            {OpenDialog::kObject, o.Number, 0});
      }
    }
  }

  const Project& project_;
  const CoverageRecorder& recorder_;
  const WordTexts words_;
  CoverageReport report_;
};

// Whole-number division drops the fraction: 239 of 240 gives 99. With nothing to reach the answer
// is 100, which also avoids dividing by zero.
std::size_t PercentDown(const CoverageCount& count) {
  return count.total == 0 ? 100 : count.reached * 100 / count.total;
}

std::string Of(const CoverageCount& count) { return Str(count.reached, " of ", count.total); }

}  // namespace

CoverageReport MakeCoverageReport(const Project& project, const CoverageRecorder& recorder) {
  return ReportBuilder(project, recorder).Build();
}

std::string CoverageSummaryLine(const CoverageReport& r) {
  return Str("entries ", Of(r.entries), ", ", PercentDown(r.entries), " %; messages ",
             Of(r.messages), "; rooms ", Of(r.rooms), "; exits ", Of(r.exits));
}

std::string ObjectsTakenLine(const CoverageReport& r) { return "objects taken " + Of(r.objects); }

std::string CoverageText(const CoverageReport& r) {
  std::string text = CoverageSummaryLine(r) + "\n" + ObjectsTakenLine(r) + "\n";
  for (const CoverageGap& gap : r.gaps) text += gap.text + "\n";
  return text;
}

std::string_view GapKindName(CoverageGapKind kind) {
  return kKindNames[static_cast<std::size_t>(kind)];
}

// Only entry and room gaps become marks; the other kinds are passed over. Entries are keyed by
// table number and place, rooms by location number.
RecordMarks NeverReachedMarks(const CoverageReport& report) {
  RecordMarks marks;
  marks.entry_note = "never run";
  marks.location_note = "never visited";
  for (const CoverageGap& gap : report.gaps) {
    if (gap.kind == Kind::kEntryNeverRan) {
      marks.entries.insert(RecordMarks::EntryKey(gap.number, gap.place));
    } else if (gap.kind == Kind::kRoomNeverVisited) {
      marks.locations.insert(gap.number);
    }
  }
  return marks;
}

}  // namespace fw
