// Tables, entries and items: lookups, results for missing things, ordering and deletion.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/action_tables.h"
#include "database/condacts.h"

namespace fw {
namespace {

// The marker becomes Data1 of a single DROPALL item, which lets a test tell apart entries that
// share verb and noun. Marker 0 means no item at all, so such an entry has an empty TableEntry.
MGameTableEntry Entry(Id verb, Id noun, Id marker = 0) {
  MGameTableEntry e;
  e.Verb = verb;
  e.Noun = noun;
  if (marker != 0) AddCondAct(e, {CodeOf("DROPALL"), marker, 0});
  return e;
}

// The results of AppendEntry are not looked at, so this suits only lists well below kMaxRecords.
MGameTable Table(Id number, std::vector<MGameTableEntry> entries = {}) {
  MGameTable t;
  t.TableNumber = number;
  for (auto& e : entries) AppendEntry(t, std::move(e));
  return t;
}

std::vector<Id> Order(const ActionTables& tables) {
  std::vector<Id> out;
  for (const MGameTable& t : tables.Tables) out.push_back(t.TableNumber);
  return out;
}

// verb/noun/marker of each entry of a table, to see the order.
std::string Entries(const MGameTable& t) {
  std::string out;
  for (const auto& e : t.Table) {
    out += std::to_string(e.Verb) + "/" + std::to_string(e.Noun);
    // An entry without items gets no "#" part. Entry(5, 6, 1) prints as "5/6#1 ", and the blank
    // after every entry is why the expected strings end in one.
    if (!e.TableEntry.empty()) out += "#" + std::to_string(e.TableEntry[0].Data1);
    out += " ";
  }
  return out;
}

TEST(ActionTables, GettersAnswerMinusOneAndMinusTwoForMissingThings) {
  ActionTables tables;
  tables.AddTable(Table(3, {Entry(5, 6, 9)}));
  EXPECT_EQ(tables.FindTable(3), 0u);
  EXPECT_EQ(tables.FindTable(4), kNotFound);
  EXPECT_EQ(tables.GetTableNumber(0), 3);
  EXPECT_EQ(tables.GetTableNumber(1), -1);
  EXPECT_EQ(tables.GetEntryCount(3), 1);
  EXPECT_EQ(tables.GetEntryCount(4), -1);
  EXPECT_EQ(tables.GetItemCount(3, 0), 1);
  EXPECT_EQ(tables.GetEntryVerb(3, 0), 5);
  EXPECT_EQ(tables.GetEntryNoun(3, 0), 6);
  // The three getters share a signature, so one loop of member pointers checks them all: -1 when
  // the table number is unknown, -2 when table 3 exists but has no entry 1.
  for (auto get :
       {&ActionTables::GetItemCount, &ActionTables::GetEntryVerb, &ActionTables::GetEntryNoun}) {
    EXPECT_EQ((tables.*get)(4, 0), -1);
    EXPECT_EQ((tables.*get)(3, 1), -2);
  }
  EXPECT_NE(tables.GetCondAct(3, 0, 0), nullptr);
  EXPECT_EQ(tables.GetCondAct(3, 0, 1), nullptr);
  EXPECT_EQ(tables.GetCondAct(3, 1, 0), nullptr);
  EXPECT_EQ(tables.GetCondAct(4, 0, 0), nullptr);
}

// AddTable accepts a repeated number. With 7, 2, 7 the answer must be index 0, not 2.
TEST(ActionTables, FindTableTakesTheFirstWithTheNumber) {
  ActionTables tables;
  for (Id n : {7, 2, 7}) tables.AddTable(Table(n));
  EXPECT_EQ(tables.FindTable(7), 0u);
}

TEST(ActionTables, ListsRefuseThe65501stElement) {
  MGameTableEntry entry;
  for (int i = 0; i < kMaxRecords; ++i) ASSERT_TRUE(AddCondAct(entry, {CodeOf("DROPALL"), 0, 0}));
  // The refused item has another code than the ones filled in, so the check of the last element
  // shows that nothing was overwritten.
  EXPECT_FALSE(AddCondAct(entry, {CodeOf("AUTOG"), 0, 0}));
  EXPECT_EQ(entry.ItemCount(), kMaxRecords);
  EXPECT_EQ(entry.TableEntry.back().Code, CodeOf("DROPALL"));

  MGameTable table;
  for (int i = 0; i < kMaxRecords; ++i) ASSERT_TRUE(AppendEntry(table, MGameTableEntry{}));
  EXPECT_FALSE(AppendEntry(table, Entry(1, 1)));
  EXPECT_EQ(table.EntryCount(), kMaxRecords);
}

// The markers follow the order of insertion. The two 5/3 entries must come out as #1 then #5,
// which only a stable sort promises. kAnyWordHash is 65535 and compares as a plain number, so it
// lands after all other words, while 0 comes first.
TEST(ActionTables, SortingOrdersTablesThenEntriesByVerbAndNounStably) {
  ActionTables tables;
  tables.AddTable(Table(9));
  tables.AddTable(
      Table(2, {Entry(5, 3, 1), Entry(kAnyWordHash, 0, 2), Entry(5, 1, 3), Entry(0, 7, 4),
                Entry(5, 3, 5), Entry(5, kAnyWordHash, 6), Entry(5, 0, 7)}));
  tables.AddTable(Table(4));
  EXPECT_EQ(Order(tables), (std::vector<Id>{9, 2, 4}));  // additions keep their place until sorted
  tables.SortTables();
  EXPECT_EQ(Order(tables), (std::vector<Id>{2, 4, 9}));
  EXPECT_EQ(Entries(tables.Tables[0]), "0/7#4 5/0#7 5/1#3 5/3#1 5/3#5 5/65535#6 65535/0#2 ");
}

// CurrentTable holds a table number, not an index: it stays 1 although table 1 moves from index 0
// to index 2. The occurrence is counted from 1 among the matching entries of the current table
// only.
TEST(ActionTables, DeletingByVerbAndNounMovesTheTableToTheEnd) {
  ActionTables tables;
  tables.AddTable(Table(1, {Entry(5, 6, 1), Entry(5, 6, 2), Entry(0, 0, 3)}));
  tables.AddTable(Table(2));
  tables.AddTable(Table(3));
  tables.CurrentTable = 1;
  EXPECT_EQ(tables.CountEntriesFromVerbAndNoun(5, 6), 2u);
  EXPECT_EQ(tables.GetEntryFromVerbAndNoun(5, 6, 2).TableEntry[0].Data1, 2);

  tables.DeleteEntryFromVerbAndNoun(5, 6, 2);
  EXPECT_EQ(Order(tables), (std::vector<Id>{2, 3, 1}));
  EXPECT_EQ(Entries(tables.Tables[2]), "5/6#1 0/0#3 ");
  EXPECT_EQ(tables.CurrentTable, 1);

  // No k-th match: nothing is removed and nothing moves.
  tables.CurrentTable = 2;
  // Table 2 has no entries, so even the first match is missing. Below, table 1 has one 5/6 entry
  // left, so asking for the second finds none either.
  tables.DeleteEntryFromVerbAndNoun(5, 6, 1);
  EXPECT_EQ(Order(tables), (std::vector<Id>{2, 3, 1}));
  tables.CurrentTable = 1;
  tables.DeleteEntryFromVerbAndNoun(5, 6, 2);
  EXPECT_EQ(Entries(tables.Tables[2]), "5/6#1 0/0#3 ");

  // Saved in that order, the next start makes table 2 current.
  ActionTables reloaded;
  ASSERT_TRUE(reloaded.Parse(tables.Serialize()));
  EXPECT_EQ(Order(reloaded), (std::vector<Id>{2, 3, 1}));
  EXPECT_EQ(reloaded.CurrentTable, 2);
  tables.SortTables();
  EXPECT_EQ(Order(tables), (std::vector<Id>{1, 2, 3}));
}

TEST(ActionTables, VerbAndNounSearchesCompareExactly) {
  ActionTables tables;
  tables.AddTable(Table(1, {Entry(0, 0, 1), Entry(kAnyWordHash, kAnyWordHash, 2), Entry(0, 0, 3)}));
  tables.CurrentTable = 1;
  EXPECT_EQ(tables.CountEntriesFromVerbAndNoun(0, 0), 2u);  // "*" does not find "#"
  EXPECT_EQ(tables.CountEntriesFromVerbAndNoun(kAnyWordHash, kAnyWordHash), 1u);
  // Occurrences count exact matches only. The second 0/0 entry is the third in the table, hence
  // marker 3.
  EXPECT_EQ(tables.GetEntryFromVerbAndNoun(0, 0, 2).TableEntry[0].Data1, 3);
}

TEST(ActionTables, AMissingEntryIsAnEmptyOne) {
  ActionTables tables;
  tables.AddTable(Table(1, {Entry(5, 6, 1)}));
  tables.AddTable(Table(2));
  struct Case {
    Id current;
    Id verb;
    std::size_t occurrence;
  };
  // In order: an occurrence beyond the only match, occurrence 0 (counting starts at 1), a verb
  // that is not there, a table without entries, and two numbers that name no table.
  for (const Case& c :
       {Case{1, 5, 2}, Case{1, 5, 0}, Case{1, 4, 1}, Case{2, 5, 1}, Case{7, 5, 1}, Case{0, 5, 1}}) {
    tables.CurrentTable = c.current;
    const MGameTableEntry e = tables.GetEntryFromVerbAndNoun(c.verb, 6, c.occurrence);
    EXPECT_EQ(e.Verb, 0);
    EXPECT_EQ(e.Noun, 0);
    EXPECT_TRUE(e.TableEntry.empty());
  }
  tables.CurrentTable = 7;  // names no table
  EXPECT_EQ(tables.CountEntriesFromVerbAndNoun(5, 6), 0u);
  tables.DeleteEntryFromVerbAndNoun(5, 6, 1);
  EXPECT_EQ(Order(tables), (std::vector<Id>{1, 2}));
}

TEST(ActionTables, DeleteEntryAtChecksBothIndexes) {
  ActionTables tables;
  tables.AddTable(Table(1, {Entry(1, 1, 1), Entry(2, 2, 2)}));
  tables.AddTable(Table(2));
  // The first argument is a table index, unlike the numbers the getters take. Index 2 is out of
  // range here although a table numbered 2 exists. A bad table index gives -1, a bad entry index
  // -2.
  EXPECT_EQ(tables.DeleteEntryAt(2, 0), -1);
  EXPECT_EQ(tables.DeleteEntryAt(0, 2), -2);
  EXPECT_EQ(tables.DeleteEntryAt(0, 0), 0);
  EXPECT_EQ(Entries(tables.Tables[0]), "2/2#2 ");
  EXPECT_EQ(Order(tables), (std::vector<Id>{1, 2}));  // this deletion leaves the table in place
}

}  // namespace
}  // namespace fw
