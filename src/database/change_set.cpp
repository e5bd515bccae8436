#include "database/change_set.h"

#include <utility>

namespace fw {
namespace {

// Positions move from the old list's to the new one's: each earlier run shifts them by what it
// added or took away.
template <typename Record>
void Reverse(Splices<Record>& splices) {
  std::ptrdiff_t shift = 0;
  for (Splice<Record>& splice : splices) {
    const auto grown = static_cast<std::ptrdiff_t>(splice.after.size()) -
                       static_cast<std::ptrdiff_t>(splice.before.size());
    splice.pos = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(splice.pos) + shift);
    std::swap(splice.before, splice.after);
    shift += grown;
  }
}

template <typename Value>
void Reverse(std::optional<ValueChange<Value>>& change) {
  if (change) std::swap(change->before, change->after);
}

}  // namespace

bool ChangeSet::Empty() const {
  return words.empty() && locations.empty() && messages.empty() && int_messages.empty() &&
         objects.empty() && tables.empty() && entries.empty() && !settings && !current_table;
}

ChangeSet Reversed(ChangeSet changes) {
  Reverse(changes.words);
  Reverse(changes.locations);
  Reverse(changes.messages);
  Reverse(changes.int_messages);
  Reverse(changes.objects);
  Reverse(changes.tables);
  for (EntryChange& change : changes.entries) Reverse(change.entries);
  Reverse(changes.settings);
  Reverse(changes.current_table);
  return changes;
}

}  // namespace fw
