/*
 * Checks the snapshot of a running game that a state view shows. The first two tests play lines
 * through a PlayPresenter, call ReadGameState after them and hand the previous snapshot back in,
 * so that an entry is marked changed when its value differs from the one before. A snapshot holds
 * sections of label and value pairs in a fixed order, which the tests index into: flags are
 * section 2 and bulbs section 3. The last test compares hand-made snapshots by shape alone,
 * without a game.
 */
#include "interpreter/game_state.h"

#include <gtest/gtest.h>

#include <string>

#include "interpreter/play_presenter.h"
#include "play_fixture.h"

namespace fw {
namespace {

// "GET LAMP" takes the lamp, goes to the kitchen, sets flag 12 and lights bulb 40.
struct StatePlay {
  StatePlay() {
    testing::AddHouse(build).Limits(5, 50).Object(1, "brass lamp", 1, 20, 3);
    build.Object(2, "old coat", LocWorn).Object(3, "red ball", 4, 22, 2);
    // AUTOG stands before GOTO 2 because the lamp lies at location 1: once the player has moved,
    // the lamp is out of reach, AUTOG fails and the rest of the entry is not run.
    build.Entry(3, "GET", "LAMP", "AUTOG GOTO 2 LET 12 7 TURNON 40 TURNOFF 41 DONE");
    build.Entry(2, "*", "*", "TURNON 41");
  }
  // The entry with this label in the section with this title.
  static const StateEntry* Find(const GameStateSnapshot& s, std::string_view title,
                                std::string_view label) {
    // The result points into the snapshot, so it is good only while that snapshot lives and its
    // sections stay unchanged. Null means that no entry has this title and label.
    for (const StateSection& section : s.sections) {
      if (section.title != title) continue;
      for (const StateEntry& entry : section.entries) {
        if (entry.label == label) return &entry;
      }
    }
    return nullptr;
  }

  // Members are built in this order and play takes the ones above it, so project has to come first
  // and play last.
  Project project{".", Access::kReadOnly};
  testing::ProjectBuilder build{project};
  CharacterMeasure measure{40};
  ScreenView view;
  testing::ScriptedQuestions questions;
  PlayPresenter play{project, measure, [] { return 20; }, view, questions};
};

TEST(GameStateTest, AfterATurnThatMovesSetsAFlagAndTakesAnObjectWhatChangedStandsOut) {
  StatePlay p;
  p.play.Open();
  // Flags 0 to 30 are listed anyway, so 12 adds no row and 100 adds one: 31 + 1 gives the 32
  // entries expected below.
  const std::vector<Id> watched = {100, 12};
  const GameStateSnapshot before = ReadGameState(*p.play.State(), watched, nullptr);
  p.play.Turn("GET LAMP");
  const GameStateSnapshot after = ReadGameState(*p.play.State(), watched, &before);

  const struct {
    std::string title, label, value;
    bool changed;
  } expected[] = {
      {"Location", "Player's location", "2: You are in the kitchen.", true},
      {"Turns", "Turns played", "1", true},
      {"Flags", "Flag 4", "2", true},
      {"Flags", "Flag 2", "1", true},
      {"Flags", "Flag 12", "7", true},
      {"Flags", "Flag 0", "0", false},
      {"Flags", "Flag 100", "0", false},
      {"Bulbs on", "Bulb 40", "on", true},
      {"Bulbs on", "Bulb 41", "on", false},  // off in the turn, on again after it by table 2
      {"Objects", "Object 1 brass lamp", "carried", true},
      {"Objects", "Object 2 old coat", "worn", false},
      {"Objects", "Object 3 red ball", "4", false},
      {"Last phrase", "Verb", "5 TAKE", true},
      {"Last phrase", "Noun", "20 LAMP", true},
      {"Last phrase", "Adjective", "0", false},
  };
  for (const auto& e : expected) {
    const StateEntry* entry = StatePlay::Find(after, e.title, e.label);
    ASSERT_NE(entry, nullptr) << e.label;
    EXPECT_EQ(entry->value, e.value) << e.label;
    EXPECT_EQ(entry->changed, e.changed) << e.label;
  }
  EXPECT_EQ(StatePlay::Find(after, "Flags", "Flag 12"), &after.sections[2].entries[12])
      << "a watched flag of 0 to 30 is not listed twice";
  EXPECT_EQ(after.sections[2].entries.size(), 32u);
  EXPECT_EQ(StatePlay::Find(before, "Location", "Player's location")->changed, false);
}

TEST(GameStateTest, ABulbThatWentOffIsListedOnceMoreAsOff) {
  StatePlay p;
  p.build.Entry(3, "DROP", "*", "TURNOFF 41 DONE");
  // Table 2 lights bulb 41 after each turn, which would hide that DROP put it out, so its entries
  // are cleared before play.
  p.project.tables.GetTableAt(p.project.tables.FindTable(2)).Table.clear();
  p.build.Entry(3, "TAKE", "BALL", "TURNON 41 DONE");
  p.play.Open();
  const GameStateSnapshot start = ReadGameState(*p.play.State(), {}, nullptr);
  p.play.Turn("TAKE BALL");
  const GameStateSnapshot on = ReadGameState(*p.play.State(), {}, &start);
  EXPECT_EQ(on.bulbs_on, std::vector<std::int64_t>{41});
  p.play.Turn("DROP BALL");
  const GameStateSnapshot off = ReadGameState(*p.play.State(), {}, &on);
  ASSERT_EQ(off.sections[3].entries.size(), 1u);
  EXPECT_EQ(off.sections[3].entries[0].value, "off");
  EXPECT_TRUE(off.sections[3].entries[0].changed);
  // The snapshot before this turn already lists the bulb as off, so the next one drops it: the off
  // row lasts for one comparison.
  p.play.Turn("N");
  const GameStateSnapshot later = ReadGameState(*p.play.State(), {}, &off);
  EXPECT_TRUE(later.sections[3].entries.empty());
}

// A view writes values in place only while the sections and labels stand where they stood.
TEST(GameStateTest, TheSameShapeMeansTheSameSectionsAndLabelsInTheSamePlaces) {
  const GameStateSnapshot shown{{{"Flags", {{"Flag 0", "1"}, {"Flag 1", "0"}}}}, {}};
  GameStateSnapshot values = shown;
  values.sections[0].entries[1].value = "7";
  values.sections[0].entries[1].changed = true;
  GameStateSnapshot longer = shown;
  longer.sections[0].entries.push_back({"Flag 200", "0"});
  GameStateSnapshot renamed = shown;
  renamed.sections[0].entries[0].label = "Flag 9";
  GameStateSnapshot retitled = shown;
  retitled.sections[0].title = "Bulbs";
  EXPECT_TRUE(SameShape(shown, values));
  for (const GameStateSnapshot* other : {&longer, &renamed, &retitled}) {
    EXPECT_FALSE(SameShape(shown, *other));
  }
  EXPECT_FALSE(SameShape(shown, GameStateSnapshot{}));
}

}  // namespace
}  // namespace fw
