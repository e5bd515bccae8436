// A binary file cut at any byte loads exactly the records before the cut and reports an error
// unless the cut falls between records.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/action_tables.h"
#include "database/bytes.h"
#include "database/condacts.h"
#include "database/game_settings.h"
#include "database/locations.h"
#include "database/messages.h"
#include "database/objects.h"

namespace fw {
namespace {

// Parses a prefix of the file and answers the status and what the loaded records save as.
struct Loaded {
  Status status;
  std::string saved;
};

struct Collection {
  const char* name;
  std::vector<std::string> records;  // three records, as the file holds them
  std::function<Loaded(std::string_view)> load;
};

template <typename C>
std::function<Loaded(std::string_view)> LoaderOf() {
  return [](std::string_view bytes) {
    C c;
    Status s = c.Parse(bytes);
    return Loaded{std::move(s), c.Serialize()};
  };
}

std::string ObjectRecord(Id number, std::string name, std::string present,
                         std::string description) {
  GameObject o;
  o.Number = number;
  o.ShortName = std::move(name);
  o.Present = std::move(present);
  o.StartLoc = 0x0102;
  o.Weight = 3;
  o.Wearable = true;
  o.Description = std::move(description);
  MGameObject one;
  one.AddObject(o);
  return one.Serialize();
}

std::string TableRecord(Id number, int entries, int items) {
  MGameTable t;
  t.TableNumber = number;
  for (int e = 0; e < entries; ++e) {
    MGameTableEntry entry;
    entry.Verb = static_cast<Id>(e + 1);
    entry.Noun = kAnyWordHash;
    for (int i = 0; i < items; ++i)
      AddCondAct(entry, {CodeOf("DROPALL") + i, static_cast<Id>(i), 0x1A1A});
    AppendEntry(t, entry);
  }
  ActionTables one;
  one.AddTable(t);
  return one.Serialize();
}

std::vector<Collection> Collections() {
  using testing::Le;
  const std::string exits(28, '\x1A');  // end-of-text bytes where no text is: must not confuse
  return {
      {"Project.Msg",
       {Le(1) + "one\x1A", Le(2) + "\x1A", Le(0x1A1A) + "three\r\n\x1A"},
       LoaderOf<GameMessages>()},
      {"Project.Loc",
       {Le(1) + "a\x1A" + exits, Le(2) + "\x1A" + exits, Le(3) + "room\x1A" + exits},
       LoaderOf<Locations>()},
      {"Project.Obj",
       {ObjectRecord(1, "LAMP", "A lamp", "Lit"), ObjectRecord(2, "", "", ""),
        ObjectRecord(3, "key", "a key", "small\x1A")},
       LoaderOf<MGameObject>()},
      {"Project.Tab",
       {TableRecord(1, 2, 2), TableRecord(2, 0, 0), TableRecord(3, 1, 3)},
       LoaderOf<ActionTables>()},
  };
}

TEST(Truncation, EveryCutLoadsTheCompleteRecordsBeforeIt) {
  for (const Collection& c : Collections()) {
    std::string file;
    std::vector<std::size_t> ends;  // where each record ends
    for (const std::string& r : c.records) {
      file += r;
      ends.push_back(file.size());
    }
    ASSERT_EQ(c.load(file).saved, file) << c.name;  // the three records round-trip
    for (std::size_t cut = 0; cut <= file.size(); ++cut) {
      // A copy of exactly the cut bytes, so a read past them is a fault the sanitizers see.
      const std::string prefix = file.substr(0, cut);
      const Loaded loaded = c.load(prefix);
      std::size_t complete = 0;
      while (complete < ends.size() && ends[complete] <= cut) ++complete;
      const std::size_t boundary = complete == 0 ? 0 : ends[complete - 1];
      EXPECT_EQ(loaded.saved, file.substr(0, boundary)) << c.name << " cut at " << cut;
      EXPECT_EQ(loaded.status.has_value(), boundary == cut) << c.name << " cut at " << cut;
      if (!loaded.status) {
        EXPECT_NE(loaded.status.error().text.find(c.name), std::string::npos)
            << loaded.status.error().text;
      }
    }
  }
}

TEST(Truncation, ShortSettingsKeepTheWordsBeforeTheCut) {
  const std::string file = testing::Le(5) + testing::Le(3) + testing::Le(100);
  const Id expected[7][3] = {{0, 0, 0}, {0, 0, 0}, {5, 0, 0},  {5, 0, 0},
                             {5, 3, 0}, {5, 3, 0}, {5, 3, 100}};
  for (std::size_t cut = 0; cut <= file.size(); ++cut) {
    GameSettings settings;
    const Status s = ParseSettings(file.substr(0, cut), settings);
    EXPECT_EQ(s.has_value(), cut == 6) << cut;
    EXPECT_EQ(settings.StartLocation, expected[cut][0]) << cut;
    EXPECT_EQ(settings.MaxObjects, expected[cut][1]) << cut;
    EXPECT_EQ(settings.MaxWeight, expected[cut][2]) << cut;
  }
}

TEST(Truncation, ACutTableKeepsTheCurrentTableOfTheFirstCompleteOne) {
  const std::string file = TableRecord(7, 1, 1) + TableRecord(8, 1, 1);
  ActionTables tables;
  EXPECT_FALSE(tables.Parse(file.substr(0, file.size() - 1)));
  ASSERT_EQ(tables.GetTableCount(), 1u);
  EXPECT_EQ(tables.CurrentTable, 7);
  ActionTables none;
  EXPECT_FALSE(none.Parse(file.substr(0, 3)));
  EXPECT_EQ(none.CurrentTable, 0);
}

}  // namespace
}  // namespace fw
