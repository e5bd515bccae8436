#pragma once

#include <cstddef>
#include <optional>
#include <vector>

#include "core/ids.h"
#include "database/action_tables.h"
#include "database/game_settings.h"
#include "database/int_messages.h"
#include "database/locations.h"
#include "database/messages.h"
#include "database/objects.h"
#include "database/vocabulary.h"

namespace fw {

// One run of records that an edit replaced: `before` stood at `pos` of the list before the edit,
// and `after` stands there after it.
template <typename Record>
struct Splice {
  std::size_t pos = 0;
  std::vector<Record> before;
  std::vector<Record> after;
};

// A list's changes, ascending by position and apart from each other; positions are those of the
// list before the edit.
template <typename Record>
using Splices = std::vector<Splice<Record>>;

// A table that kept its place and its number while entries in it changed.
struct EntryChange {
  std::size_t table_pos = 0;
  Splices<MGameTableEntry> entries;
};

template <typename Value>
struct ValueChange {
  Value before{};
  Value after{};
};

// Exactly what one edit changed, record by record, in every collection it touched.
struct ChangeSet {
  Splices<MGameVocab> words;
  Splices<MGameLocation> locations;
  Splices<MGameMessage> messages;
  Splices<IntMessage> int_messages;
  Splices<GameObject> objects;
  Splices<MGameTable> tables;  // whole tables added, removed or renumbered
  std::vector<EntryChange> entries;
  std::optional<ValueChange<GameSettings>> settings;
  std::optional<ValueChange<Id>> current_table;

  bool Empty() const;
};

// The same change set read the other way: what undoing it does.
ChangeSet Reversed(ChangeSet changes);

}  // namespace fw
