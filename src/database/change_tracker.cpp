/*
 * Works out an edit by comparing the project's lists with a private copy, then brings the copy
 * level. TakeChanges runs DiffLists over each collection, DiffTables over the action tables, and
 * compares the settings and the current table directly. The result goes through Follow, which
 * applies it to the copy with ApplyChanges. The copy must match the project as it stood before the
 * edit, so changes applied from elsewhere have to be passed to Follow as well.
 */
#include "database/change_tracker.h"

#include <algorithm>

#include "database/change_apply.h"

namespace fw {
namespace {

// The Same overloads decide what counts as a change. A field left out of them can change without
// being reported, and the copy may then keep its old value.
bool Same(const MGameVocab& a, const MGameVocab& b) {
  return a.value == b.value && a.type == b.type && a.text == b.text;
}
bool Same(const MGameLocation& a, const MGameLocation& b) {
  return a.number == b.number && a.Exits == b.Exits && a.text == b.text;
}
bool Same(const MGameMessage& a, const MGameMessage& b) {
  return a.number == b.number && a.text == b.text;
}
bool Same(const IntMessage& a, const IntMessage& b) {
  return a.number == b.number && a.text == b.text;
}
bool Same(const GameObject& a, const GameObject& b) {
  return a.Number == b.Number && a.StartLoc == b.StartLoc && a.Noun == b.Noun &&
         a.Adjective == b.Adjective && a.Weight == b.Weight && a.Value == b.Value &&
         a.Container == b.Container && a.Wearable == b.Wearable && a.Invisible == b.Invisible &&
         a.ShortName == b.ShortName && a.Present == b.Present && a.Description == b.Description;
}
bool Same(const MGameCondAct& a, const MGameCondAct& b) {
  return a.Code == b.Code && a.Data1 == b.Data1 && a.Data2 == b.Data2;
}
bool Same(const MGameTableEntry& a, const MGameTableEntry& b) {
  return a.Verb == b.Verb && a.Noun == b.Noun &&
         std::equal(a.TableEntry.begin(), a.TableEntry.end(), b.TableEntry.begin(),
                    b.TableEntry.end(), [](const auto& x, const auto& y) { return Same(x, y); });
}
// Lists of different lengths are unequal. The overload of Same for the records must stand above
// this template: argument-dependent lookup does not search the unnamed namespace.
template <typename Record>
bool SameLists(const std::vector<Record>& a, const std::vector<Record>& b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](const auto& x, const auto& y) { return Same(x, y); });
}
bool Same(const MGameTable& a, const MGameTable& b) {
  return a.TableNumber == b.TableNumber && SameLists(a.Table, b.Table);
}

// Half open: `to` is not included, and equal bounds give an empty list, as the `before` of a pure
// insertion.
template <typename Record>
std::vector<Record> Slice(const std::vector<Record>& items, std::size_t from, std::size_t to) {
  return {items.begin() + static_cast<std::ptrdiff_t>(from),
          items.begin() + static_cast<std::ptrdiff_t>(to)};
}

// Lists of one length: each run of changed places. Otherwise one run between the common start
// and the common end, which is exactly an insertion or a removal in the common case.
template <typename Record>
Splices<Record> DiffLists(const std::vector<Record>& old, const std::vector<Record>& now) {
  Splices<Record> splices;
  if (old.size() == now.size()) {
    for (std::size_t pos = 0; pos < old.size();) {
      if (Same(old[pos], now[pos])) {
        ++pos;
        continue;
      }
      std::size_t end = pos + 1;
      while (end < old.size() && !Same(old[end], now[end])) ++end;
      // Old A B C D against new A X Y D gives one run at 1, with B C before and X Y after.
      splices.push_back({pos, Slice(old, pos, end), Slice(now, pos, end)});
      pos = end;
    }
    return splices;
  }
  const std::size_t shorter = std::min(old.size(), now.size());
  std::size_t head = 0;
  while (head < shorter && Same(old[head], now[head])) ++head;
  std::size_t tail = 0;
  // The tail may not reach into the head. Old A A B against new A A A B has a head of 2, so the
  // tail stops at 1, and the run is an insertion of A at 2. Without the limit the tail would grow
  // to 3, and the slices would end before they begin.
  while (tail < shorter - head && Same(old[old.size() - 1 - tail], now[now.size() - 1 - tail])) {
    ++tail;
  }
  // The lengths differ, so at least one side of this run holds a record.
  splices.push_back(
      {head, Slice(old, head, old.size() - tail), Slice(now, head, now.size() - tail)});
  return splices;
}

// A table that keeps its place and number is told entry by entry, so that a change of one entry
// of a long table does not carry the whole table.
void DiffTables(const std::vector<MGameTable>& old, const std::vector<MGameTable>& now,
                ChangeSet& changes) {
  // With a table added or removed, positions no longer pair up, so an entry changed in the same
  // edit is carried inside whole tables.
  if (old.size() != now.size()) {
    changes.tables = DiffLists(old, now);
    return;
  }
  for (std::size_t pos = 0; pos < old.size(); ++pos) {
    if (Same(old[pos], now[pos])) continue;
    if (old[pos].TableNumber == now[pos].TableNumber) {
      changes.entries.push_back({pos, DiffLists(old[pos].Table, now[pos].Table)});
    } else {
      // A renumbered table is replaced whole, even when its entries are the same.
      changes.tables.push_back({pos, {old[pos]}, {now[pos]}});
    }
  }
}

bool SameSettings(const GameSettings& a, const GameSettings& b) {
  return a.StartLocation == b.StartLocation && a.MaxObjects == b.MaxObjects &&
         a.MaxWeight == b.MaxWeight;
}

}  // namespace

void ChangeTracker::Reset(const Project& project) { copy_.TakeListsOf(project); }

ChangeSet ChangeTracker::TakeChanges(const Project& project) {
  ChangeSet changes;
  changes.words = DiffLists(copy_.vocabulary.All(), project.vocabulary.All());
  changes.locations = DiffLists(copy_.locations.All(), project.locations.All());
  changes.messages = DiffLists(copy_.messages.All(), project.messages.All());
  changes.int_messages = DiffLists(copy_.int_messages.All(), project.int_messages.All());
  changes.objects = DiffLists(copy_.objects.All(), project.objects.All());
  DiffTables(copy_.tables.Tables, project.tables.Tables, changes);
  if (!SameSettings(copy_.settings, project.settings)) {
    changes.settings = ValueChange<GameSettings>{copy_.settings, project.settings};
  }
  const Id current = project.tables.CurrentTable;
  if (copy_.tables.CurrentTable != current) {
    changes.current_table = ValueChange<Id>{copy_.tables.CurrentTable, current};
  }
  // Last, since every comparison above reads the copy. A second call without an edit between them
  // then returns an empty set.
  Follow(changes);
  return changes;
}

// The changes must start from the state the copy holds: for an undo, that is the reversed set.
// Without this call, the next TakeChanges would report the undo as a new edit.
void ChangeTracker::Follow(const ChangeSet& changes) { ApplyChanges(copy_, changes); }

}  // namespace fw
