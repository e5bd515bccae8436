#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/ids.h"

namespace fw {

// One condition or action of an entry.
struct MGameCondAct {
  std::int32_t Code = 0;  // a code of the condact catalogue, or whatever a damaged file holds
  Id Data1 = 0;
  Id Data2 = 0;
};

// Verb and noun 0 and 65535 both mean "any".
struct MGameTableEntry {
  std::vector<MGameCondAct> TableEntry;
  Id Verb = 0;
  Id Noun = 0;

  Id ItemCount() const { return static_cast<Id>(TableEntry.size()); }
};

struct MGameTable {
  std::vector<MGameTableEntry> Table;
  Id TableNumber = 0;

  Id EntryCount() const { return static_cast<Id>(Table.size()); }
};

inline constexpr Id kAnyWord = 0;
inline constexpr Id kAnyWordHash = 65535;
inline bool IsWildcard(Id word) { return word == kAnyWord || word == kAnyWordHash; }

// The usage a table's number gives it.
inline constexpr Id kTableBeforeInput = 1;
inline constexpr Id kTableAfterInput = 2;
inline constexpr Id kTableNormal = 3;

// False, and nothing changes, when the list already holds 65500 items or entries.
bool AddCondAct(MGameTableEntry& entry, MGameCondAct item);
bool AppendEntry(MGameTable& table, MGameTableEntry entry);

// All action tables and the editor's current table.
class ActionTables {
 public:
  Id GetFreeTableNumber() const;
  // Index of the first table with this number, or kNotFound.
  std::size_t FindTable(Id number) const;
  std::size_t GetTableCount() const { return Tables.size(); }
  const MGameTable& GetTableAt(std::size_t index) const { return Tables[index]; }
  MGameTable& GetTableAt(std::size_t index) { return Tables[index]; }
  const MGameTable* TableByNumber(Id number) const;
  // -1 when the index is outside the collection.
  int GetTableNumber(std::size_t index) const;
  // -1 when there is no such table.
  int GetEntryCount(Id table) const;
  // -1 when there is no such table, -2 when the entry is outside it.
  int GetItemCount(Id table, std::size_t entry) const;
  int GetEntryVerb(Id table, std::size_t entry) const;
  int GetEntryNoun(Id table, std::size_t entry) const;
  const MGameCondAct* GetCondAct(Id table, std::size_t entry, std::size_t item) const;
  void AddTable(MGameTable table) { Tables.push_back(std::move(table)); }
  // 0, or -1 for a table index outside the collection, -2 for an entry outside the table.
  int DeleteEntryAt(std::size_t table_index, std::size_t entry_index);
  // Tables by number, then each table's entries by verb and then noun; all stable.
  void SortTables();

  // These work on CurrentTable and compare verb and noun for plain equality.
  std::size_t CountEntriesFromVerbAndNoun(Id verb, Id noun) const;
  MGameTableEntry GetEntryFromVerbAndNoun(Id verb, Id noun, std::size_t occurrence) const;
  // Having removed one, moves the current table to the end of Tables.
  void DeleteEntryFromVerbAndNoun(Id verb, Id noun, std::size_t occurrence);

  // Project.Tab. The first table read becomes the current table.
  // Entries past the 65500th of a table and items past the 65500th of an entry are left out and
  // counted in `dropped`.
  Status Parse(std::string_view bytes, std::size_t& dropped);
  Status Parse(std::string_view bytes) {
    std::size_t dropped = 0;
    return Parse(bytes, dropped);
  }
  std::string Serialize() const;

  std::vector<MGameTable> Tables;
  Id CurrentTable = 0;
};

}  // namespace fw
