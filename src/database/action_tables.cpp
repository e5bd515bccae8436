/*
 * Keeps the action tables in memory, answers lookups on them, and converts them to and from the
 * bytes of the project file. The data nests three deep: a table holds entries, and an entry holds
 * items, each list preceded by its count in the file. Parse reads through ReadTable and ReadEntry
 * and adds whole tables only; Serialize writes the same layout back. Most lookups go by table
 * number and take the first match, while the verb and noun methods work on CurrentTable.
 */
#include "database/action_tables.h"

#include <algorithm>
#include <optional>

#include "core/byte_reader.h"
#include "database/file_errors.h"
#include "database/record_order.h"

namespace fw {
namespace {

// A one-byte code and two 16-bit values.
constexpr std::size_t kItemBytes = 5;
// Verb, noun and item count, 16 bits each; an entry without items takes no more.
constexpr std::size_t kEntryHeadBytes = 6;

std::optional<MGameTableEntry> ReadEntry(ByteReader& in, std::size_t& dropped) {
  MGameTableEntry entry;
  // Each read runs only if the one before it succeeded, so testing the last value covers all
  // three.
  const auto verb = in.U16();
  const auto noun = verb ? in.U16() : std::nullopt;
  const auto items = noun ? in.U16() : std::nullopt;
  if (!items) return std::nullopt;
  entry.Verb = *verb;
  entry.Noun = *noun;
  // A count is only a promise: never reserve more than the rest of the file could hold.
  entry.TableEntry.reserve(
      std::min<std::size_t>({*items, kMaxRecords, in.Remaining() / kItemBytes}));
  // The loop reads every item even once the list is full, so that the next entry starts at the
  // right byte. A count of 65510 keeps 65500 items and adds 10 to dropped.
  for (Id i = 0; i < *items; ++i) {
    const auto code = in.U8();
    const auto data1 = code ? in.U16() : std::nullopt;
    const auto data2 = data1 ? in.U16() : std::nullopt;
    if (!data2) return std::nullopt;
    if (!AddCondAct(entry, MGameCondAct{*code, *data1, *data2})) ++dropped;
  }
  return entry;
}

std::optional<MGameTable> ReadTable(ByteReader& in, std::size_t& dropped) {
  MGameTable table;
  const auto number = in.U16();
  const auto entries = number ? in.U16() : std::nullopt;
  if (!entries) return std::nullopt;
  table.TableNumber = *number;
  table.Table.reserve(
      std::min<std::size_t>({*entries, kMaxRecords, in.Remaining() / kEntryHeadBytes}));
  for (Id e = 0; e < *entries; ++e) {
    auto entry = ReadEntry(in, dropped);
    if (!entry) return std::nullopt;
    // A dropped entry counts as one, on top of any items ReadEntry has already counted as dropped
    // from it.
    if (!AppendEntry(table, std::move(*entry))) ++dropped;
  }
  return table;
}

}  // namespace

bool AddCondAct(MGameTableEntry& entry, MGameCondAct item) {
  // The limit also keeps the list's size within the 16-bit count that Serialize writes.
  if (entry.TableEntry.size() >= kMaxRecords) return false;
  entry.TableEntry.push_back(item);
  return true;
}

bool AppendEntry(MGameTable& table, MGameTableEntry entry) {
  if (table.Table.size() >= kMaxRecords) return false;
  table.Table.push_back(std::move(entry));
  return true;
}

Id ActionTables::GetFreeTableNumber() const {
  return LowestFreeNumber(Tables, [](const MGameTable& t) { return t.TableNumber; });
}

std::size_t ActionTables::FindTable(Id number) const {
  for (std::size_t i = 0; i < Tables.size(); ++i) {
    if (Tables[i].TableNumber == number) return i;
  }
  return kNotFound;
}

// The pointer leads into Tables, so it must not be kept across adding, sorting or removing tables.
const MGameTable* ActionTables::TableByNumber(Id number) const {
  const std::size_t index = FindTable(number);
  return index == kNotFound ? nullptr : &Tables[index];
}

int ActionTables::GetTableNumber(std::size_t index) const {
  // The int result leaves room for -1 beside every 16-bit table number.
  return index < Tables.size() ? Tables[index].TableNumber : -1;
}

int ActionTables::GetEntryCount(Id table) const {
  const MGameTable* t = TableByNumber(table);
  return t == nullptr ? -1 : t->EntryCount();
}

namespace {
// Checks the table before the entry, so a missing table answers -1 whatever the entry index is.
template <typename Field>
int EntryField(const MGameTable* t, std::size_t entry, Field field) {
  if (t == nullptr) return -1;
  if (entry >= t->Table.size()) return -2;
  return field(t->Table[entry]);
}
}  // namespace

int ActionTables::GetItemCount(Id table, std::size_t entry) const {
  return EntryField(TableByNumber(table), entry,
                    [](const MGameTableEntry& e) { return e.ItemCount(); });
}

int ActionTables::GetEntryVerb(Id table, std::size_t entry) const {
  return EntryField(TableByNumber(table), entry, [](const MGameTableEntry& e) { return e.Verb; });
}

int ActionTables::GetEntryNoun(Id table, std::size_t entry) const {
  return EntryField(TableByNumber(table), entry, [](const MGameTableEntry& e) { return e.Noun; });
}

const MGameCondAct* ActionTables::GetCondAct(Id table, std::size_t entry, std::size_t item) const {
  const MGameTable* t = TableByNumber(table);
  if (t == nullptr || entry >= t->Table.size()) return nullptr;
  const auto& items = t->Table[entry].TableEntry;
  return item < items.size() ? &items[item] : nullptr;
}

// Takes the table's position in Tables, unlike the getters above, which take its number.
int ActionTables::DeleteEntryAt(std::size_t table_index, std::size_t entry_index) {
  if (table_index >= Tables.size()) return -1;
  auto& entries = Tables[table_index].Table;
  if (entry_index >= entries.size()) return -2;
  entries.erase(entries.begin() + static_cast<std::ptrdiff_t>(entry_index));
  return 0;
}

void ActionTables::SortTables() {
  StableSortBy(Tables, [](const MGameTable& t) { return t.TableNumber; });
  for (MGameTable& t : Tables) {
    StableSortBy(t.Table, [](const MGameTableEntry& e) {
      // The verb fills the high 16 bits, so it outweighs any noun: verb 2, noun 3 gives 131075 and
      // sorts after verb 1, noun 65535, which gives 131071.
      return (static_cast<std::uint32_t>(e.Verb) << 16) | e.Noun;
    });
  }
}

std::size_t ActionTables::CountEntriesFromVerbAndNoun(Id verb, Id noun) const {
  const MGameTable* t = TableByNumber(CurrentTable);
  if (t == nullptr) return 0;
  return static_cast<std::size_t>(
      std::count_if(t->Table.begin(), t->Table.end(),
                    [&](const MGameTableEntry& e) { return e.Verb == verb && e.Noun == noun; }));
}

namespace {
// Index of the k-th entry (1-based) with exactly this verb and noun, or the table's size.
std::size_t NthMatch(const MGameTable& t, Id verb, Id noun, std::size_t occurrence) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < t.Table.size(); ++i) {
    // The counter rises only on a match and before the comparison, so occurrence 0 finds nothing.
    if (t.Table[i].Verb == verb && t.Table[i].Noun == noun && ++seen == occurrence) return i;
  }
  return t.Table.size();
}
}  // namespace

// Returns a copy. A missing entry comes back with verb 0, noun 0 and no items, as a real entry
// may, so CountEntriesFromVerbAndNoun is the way to tell them apart.
MGameTableEntry ActionTables::GetEntryFromVerbAndNoun(Id verb, Id noun,
                                                      std::size_t occurrence) const {
  const MGameTable* t = TableByNumber(CurrentTable);
  if (t == nullptr) return {};
  const std::size_t i = NthMatch(*t, verb, noun, occurrence);
  return i < t->Table.size() ? t->Table[i] : MGameTableEntry{};
}

void ActionTables::DeleteEntryFromVerbAndNoun(Id verb, Id noun, std::size_t occurrence) {
  const std::size_t index = FindTable(CurrentTable);
  if (index == kNotFound) return;
  MGameTable& t = Tables[index];
  const std::size_t i = NthMatch(t, verb, noun, occurrence);
  if (i >= t.Table.size()) return;
  t.Table.erase(t.Table.begin() + static_cast<std::ptrdiff_t>(i));
  const auto at = Tables.begin() + static_cast<std::ptrdiff_t>(index);
  // Tables 1, 2, 3 with 1 current become 2, 3, 1; table positions found earlier no longer hold,
  // nor does the reference t.
  std::rotate(at, at + 1, Tables.end());
}

// Appends to the tables already held. When the data is cut off, the tables read whole before that
// point stay.
Status ActionTables::Parse(std::string_view bytes, std::size_t& dropped) {
  dropped = 0;
  ByteReader in(bytes);
  while (!in.AtEnd()) {
    // Noted before reading, because a failed ReadTable leaves the reader somewhere inside the
    // table.
    const std::size_t start = in.Position();
    auto table = ReadTable(in, dropped);
    if (!table) return CutOff("Project.Tab", start, Tables.size(), "tables");
    // A current table that is already set is kept, so parsing more data does not change it.
    if (CurrentTable == 0) CurrentTable = table->TableNumber;
    AddTable(std::move(*table));
  }
  return {};
}

std::string ActionTables::Serialize() const {
  ByteWriter out;
  for (const MGameTable& t : Tables) {
    out.U16(t.TableNumber);
    out.U16(t.EntryCount());
    for (const MGameTableEntry& e : t.Table) {
      out.U16(e.Verb);
      out.U16(e.Noun);
      out.U16(e.ItemCount());
      for (const MGameCondAct& item : e.TableEntry) {
        // The file gives a code one byte, so it must lie within 0 to 255 to be read back
        // unchanged.
        out.U8(static_cast<std::uint8_t>(item.Code));
        out.U16(item.Data1);
        out.U16(item.Data2);
      }
    }
  }
  return std::move(out.Data());
}

}  // namespace fw
