/*
 * Turns play events into marks that can be queried afterwards. The constructor flattens the
 * project's tables into one array of entry marks and one of item marks. EntryStarted then pushes a
 * frame, ItemRan marks conditions for the innermost frame, and EntryEnded pops it and judges
 * whether the entry ran, so starts and ends must pair up. Marks are only ever added, which lets
 * results build up over many games.
 */
#include "interpreter/coverage_recorder.h"

#include "database/condacts.h"

namespace fw {

// Tables of 2 and 1 entries give table_first_ {0, 2, 3}. The closing value in each index lets the
// last table or entry find its end the way the others do.
CoverageRecorder::CoverageRecorder(const Project& project) : project_(project) {
  const std::vector<MGameTable>& tables = project.tables.Tables;
  table_first_.reserve(tables.size() + 1);
  for (const MGameTable& table : tables) {
    table_first_.push_back(entry_first_.size());
    for (const MGameTableEntry& entry : table.Table) {
      entry_first_.push_back(items_.size());
      items_.resize(items_.size() + entry.TableEntry.size());
    }
  }
  table_first_.push_back(entry_first_.size());
  entries_.assign(entry_first_.size(), 0);
  entry_first_.push_back(items_.size());
}

std::size_t CoverageRecorder::EntryAt(std::size_t table, std::size_t place) const {
  if (table + 1 >= table_first_.size()) return kNone;
  const std::size_t at = table_first_[table] + place;
  return at < table_first_[table + 1] ? at : kNone;
}

// The table is placed by its address in the project's list. One from elsewhere still gets a frame,
// with kNone, so that its EntryEnded pops the right one.
void CoverageRecorder::EntryStarted(const PlayContext&, const MGameTable& table, std::size_t place,
                                    bool) {
  const std::vector<MGameTable>& tables = project_.tables.Tables;
  const bool ours =
      !tables.empty() && &table >= tables.data() && &table < tables.data() + tables.size();
  const std::size_t entry =
      ours ? EntryAt(static_cast<std::size_t>(&table - tables.data()), place) : kNone;
  if (entry != kNone) entries_[entry] |= kTried;
  running_.push_back(Frame{entry});
}

void CoverageRecorder::ItemRan(const PlayContext&, std::size_t item, const MGameCondAct& condact,
                               bool failed) {
  if (running_.empty() || running_.back().entry == kNone) return;
  Frame& frame = running_.back();
  const CondActInfo* row = CondActByCode(condact.Code);
  if (row == nullptr) return;
  if (row->IsAction()) {
    frame.action_began = true;
    return;
  }
  const std::size_t at = entry_first_[frame.entry] + item;
  if (at >= entry_first_[frame.entry + 1]) return;
  items_[at] |= failed ? kFalse : kTrue;
  // A condition that fails after an action has begun does not undo the entry's having run.
  if (failed && !frame.action_began) frame.condition_failed = true;
}

void CoverageRecorder::EntryEnded(const PlayContext&) {
  if (running_.empty()) return;
  const Frame frame = running_.back();
  running_.pop_back();
  // An entry with no items, or with only conditions that all held, counts as run too.
  if (frame.entry != kNone && (frame.action_began || !frame.condition_failed)) {
    entries_[frame.entry] |= kRan;
  }
}

bool CoverageRecorder::EntryTried(std::size_t table, std::size_t place) const {
  const std::size_t at = EntryAt(table, place);
  return at != kNone && (entries_[at] & kTried) != 0;
}

bool CoverageRecorder::EntryRan(std::size_t table, std::size_t place) const {
  const std::size_t at = EntryAt(table, place);
  return at != kNone && (entries_[at] & kRan) != 0;
}

std::uint8_t CoverageRecorder::ItemMarks(std::size_t table, std::size_t place,
                                         std::size_t item) const {
  const std::size_t entry = EntryAt(table, place);
  if (entry == kNone) return 0;
  const std::size_t at = entry_first_[entry] + item;
  return at < entry_first_[entry + 1] ? items_[at] : 0;
}

bool CoverageRecorder::ConditionWasTrue(std::size_t table, std::size_t place,
                                        std::size_t item) const {
  return (ItemMarks(table, place, item) & kTrue) != 0;
}

bool CoverageRecorder::ConditionWasFalse(std::size_t table, std::size_t place,
                                         std::size_t item) const {
  return (ItemMarks(table, place, item) & kFalse) != 0;
}

}  // namespace fw
