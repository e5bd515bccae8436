// The entries of the action tables: the words they answer to and what their items name.

#include "analysis/check_context.h"
#include "core/str.h"
#include "database/condacts.h"
#include "database/entry_source.h"
#include "database/int_messages.h"
#include "database/objects.h"

namespace fw {
namespace {

// Marks where in the tables a check stands, so that a finding can name its entry and item.
// CheckTables builds it with item 0, meaning the entry as a whole, and CheckEntry makes a new one
// for each item. It holds the table by reference, so the project must outlive it.
struct ItemPlace {
  const MGameTable& table;
  std::size_t entry;  // 1-based
  std::size_t item;   // 1-based
};

// The table's position goes along with its number because two tables can share a number, and the
// position still tells them apart.
RecordRef ItemRef(const ItemPlace& at, std::size_t table_pos) {
  RecordRef ref = Ref(RecordKind::kTable, at.table.TableNumber, table_pos);
  ref.entry = at.entry;
  ref.item = at.item;
  return ref;
}

// Only A to Z change; bytes above 127, such as accented Windows-1252 letters, pass through as they
// are, whatever the locale.
std::string Lower(std::string_view text) {
  std::string out(text);
  for (char& ch : out) ch = static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
  return out;
}

// Why the compiler would refuse this value for this kind.
std::string Missing(ParamKind kind, WordType word_type, Id value) {
  // KindOf recognises these findings by ": there is no " and " has the value ", so new wording
  // here must keep one of them or gain a sign of its own. A kind without a case gives an empty
  // text, and its finding would end after the colon.
  switch (kind) {
    case ParamKind::kLocation:
      return Str("there is no location ", value);
    case ParamKind::kMessage:
      return Str("there is no message ", value);
    case ParamKind::kIntMessage:
      return Str("there is no internal message ", value, ", so players will see \"",
                 MessageNotFoundText(value), "\"");
    case ParamKind::kObject:
      return Str("there is no object ", value);
    case ParamKind::kTable:
      return Str("there is no table ", value);
    case ParamKind::kWord:
      return Str("no ", Lower(WTypeToString(word_type)), " has the value ", value);
    default:
      return "";
  }
}

// Unlike the test of the same name for an object's start, this one leaves out kLocNowhere.
bool IsSpecialPlace(Id n) { return n == LocWorn || n == LocCarried || n == LocNotCreated; }

void CheckContainer(CheckContext& c, const ItemPlace& at, std::size_t table_pos,
                    const MGameCondAct& item, Id value) {
  // The container test comes first, so a number that is both a location and a container passes
  // without a warning.
  if (c.index.IsContainer(value) || IsSpecialPlace(value)) return;
  if (!c.index.HasLocation(value)) {
    c.Add(Severity::kError, ProjectFile::kTables, ItemRef(at, table_pos),
          Str(ItemSourceText(item), ": there is no container object ", value, " (nor location ",
              value, ")"));
    return;
  }
  c.Add(Severity::kWarning, ProjectFile::kTables, ItemRef(at, table_pos),
        Str(ItemSourceText(item), ": ", value,
            " is a location but not a container object, so nothing goes in or out of it"));
}

void CheckItem(CheckContext& c, const ItemPlace& at, std::size_t table_pos,
               const MGameCondAct& item) {
  const CondActInfo* info = CondActByCode(item.Code);
  // An unknown code has no entry to say how many values it takes or of what kinds, so its data is
  // left unchecked.
  if (info == nullptr) {
    c.Add(Severity::kError, ProjectFile::kTables, ItemRef(at, table_pos),
          Str("item code ", item.Code, " is no condition or action"));
    return;
  }
  const Id data[2] = {item.Data1, item.Data2};
  for (int i = 0; i < info->data_count; ++i) {
    // The value at index container_item gets the container rules in place of the general test for
    // its kind. With container_item 1, Data1 goes through Accepts and Data2 through
    // CheckContainer.
    if (info->container_item == i) {
      CheckContainer(c, at, table_pos, item, data[i]);
    } else if (!c.index.Accepts(info->kinds[i], info->word_type, data[i])) {
      c.Add(Severity::kError, ProjectFile::kTables, ItemRef(at, table_pos),
            Str(ItemSourceText(item), ": ", Missing(info->kinds[i], info->word_type, data[i])));
    }
  }
}

// A wildcard names no word and passes. For other values the table decides the severity: an unknown
// verb is an error in kTableNormal and only a note elsewhere.
void CheckEntryWord(CheckContext& c, const ItemPlace& at, std::size_t table_pos, WordType type,
                    Id value) {
  if (IsWildcard(value) || c.index.HasWord(type, value)) return;
  const std::string_view kind = type == kVerb ? "verb" : "noun";
  RecordRef ref = ItemRef(at, table_pos);
  ref.item = 0;
  if (at.table.TableNumber == kTableNormal) {
    c.Add(Severity::kError, ProjectFile::kTables, ref,
          Str("its ", kind, " value ", value, " names no ", kind,
              ", so no command the player types matches the entry"));
  } else {
    c.Add(Severity::kNote, ProjectFile::kTables, ref,
          Str("its ", kind, " value ", value, " names no ", kind,
              "; only table 3 matches entries to commands, so this does no harm here"));
  }
}

void CheckEntry(CheckContext& c, const ItemPlace& at, std::size_t table_pos,
                const MGameTableEntry& entry) {
  CheckEntryWord(c, at, table_pos, kVerb, entry.Verb);
  CheckEntryWord(c, at, table_pos, kNoun, entry.Noun);
  if (entry.TableEntry.empty()) {
    RecordRef ref = ItemRef(at, table_pos);
    ref.item = 0;
    c.Add(Severity::kWarning, ProjectFile::kTables, ref, "holds no conditions or actions");
  }
  for (std::size_t i = 0; i < entry.TableEntry.size(); ++i) {
    // Positions count from 0 but findings from 1: the third item of the first entry in the second
    // table is reported with position 1, entry 1 and item 3.
    CheckItem(c, {at.table, at.entry, i + 1}, table_pos, entry.TableEntry[i]);
  }
}

}  // namespace

void CheckTables(CheckContext& c) {
  const auto& tables = c.project.tables.Tables;
  for (std::size_t t = 0; t < tables.size(); ++t) {
    for (std::size_t e = 0; e < tables[t].Table.size(); ++e) {
      CheckEntry(c, {tables[t], e + 1, 0}, t, tables[t].Table[e]);
    }
  }
}

}  // namespace fw
