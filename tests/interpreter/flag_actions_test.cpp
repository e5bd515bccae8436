#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "database/game_settings.h"
#include "interpreter/table_runner.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Items;
using testing::Lines;
using testing::PlayFixture;

using FlagValues = std::vector<std::pair<Id, Id>>;
using ObjectPlaces = std::vector<std::pair<Id, Id>>;  // object number, location

constexpr Id kLamp = 1;
constexpr Id kBox = 2;
constexpr Id kBall = 3;
constexpr Id kNoObject = 9;

// The house with a lamp in the hall, a box carried and a ball worn, started with nothing printed.
struct FlagPlay : PlayFixture {
  FlagPlay() {
    AddHouse(build);
    build.Object(kLamp, "a brass lamp", 1, 20, 3).Object(kBox, "a box", LocCarried, 21);
    build.Object(kBall, "a red ball", LocWorn, 22, 2);
  }
  // Runs the items as one entry of a table run without matching.
  void Run(std::string_view items, const FlagValues& before = {}) {
    StartGame();
    for (const auto& [flag, value] : before) ctx().SetFlag(flag, value);
    ClearTrace();
    MGameTableEntry entry;
    entry.TableEntry = Items(items);
    ExecuteEntry(ctx(), entry, false);
  }
  Id Place(Id object) { return project.objects.GetObjectLocation(object); }
  ObjectPlaces Places() {
    ObjectPlaces places;
    for (const GameObject& o : project.objects.All()) places.emplace_back(o.Number, o.Location);
    return places;
  }
};

struct FlagCase {
  std::string items;
  FlagValues before;
  FlagValues after;
  Lines trace;
};

TEST(FlagActionsTest, FlagArithmeticClampsAndKeepsItsOperandOrder) {
  const FlagCase cases[] = {
      {"SET 10", {{10, 3}}, {{10, 65500}}, {"DoSet(10) executed"}},
      {"SET 0", {}, {{0, 65500}, {1, 0}}, {"DoSet(0) executed"}},
      {"CLEAR 10", {{10, 77}}, {{10, 0}}, {"DoClear(10) executed"}},
      // Sums stop at 65500, whether they pass it a little or wrap 16 bits.
      {"PLUS 10 100", {{10, 65450}}, {{10, 65500}}, {"DoPlus(10,100) executed"}},
      {"PLUS 10 100", {{10, 65400}}, {{10, 65500}}, {"DoPlus(10,100) executed"}},
      {"PLUS 10 99", {{10, 65400}}, {{10, 65499}}, {"DoPlus(10,99) executed"}},
      {"PLUS 10 65535", {{10, 1}}, {{10, 65500}}, {"DoPlus(10,65535) executed"}},
      // Differences stop at 0; MINUS leaves a flag above 65500 above it.
      {"MINUS 10 100", {{10, 30}}, {{10, 0}}, {"DoMinus(10,100) executed"}},
      {"MINUS 10 100", {{10, 100}}, {{10, 0}}, {"DoMinus(10,100) executed"}},
      {"MINUS 10 65535", {{10, 0}}, {{10, 0}}, {"DoMinus(10,65535) executed"}},
      {"MINUS 10 0", {{10, 65535}}, {{10, 65535}}, {"DoMinus(10,0) executed"}},
      {"MINUS 10 1", {{10, 65535}}, {{10, 65534}}, {"DoMinus(10,1) executed"}},
      // LET stores any 16-bit value; PLUS 0 brings one above the ceiling down to it.
      {"LET 10 65535", {}, {{10, 65535}}, {"DoLet(10,65535) executed"}},
      {"LET 10 65535 PLUS 10 0",
       {},
       {{10, 65500}},
       {"DoLet(10,65535) executed", "DoPlus(10,0) executed"}},
      // ADD, SUB and COPYFF change their second flag.
      {"ADD 10 11", {{10, 5}, {11, 7}}, {{10, 5}, {11, 12}}, {"DoAdd(10,11) executed"}},
      {"ADD 10 11 SUB 10 11",
       {{10, 5}, {11, 7}},
       {{10, 5}, {11, 7}},
       {"DoAdd(10,11) executed", "DoSub(10,11) executed"}},
      {"ADD 10 11",
       {{10, 65000}, {11, 600}},
       {{10, 65000}, {11, 65500}},
       {"DoAdd(10,11) executed"}},
      {"ADD 10 11", {{10, 65535}, {11, 65535}}, {{11, 65500}}, {"DoAdd(10,11) executed"}},
      {"SUB 10 11", {{10, 9}, {11, 7}}, {{10, 9}, {11, 0}}, {"DoSub(10,11) executed"}},
      {"SUB 10 11", {{10, 7}, {11, 9}}, {{10, 7}, {11, 2}}, {"DoSub(10,11) executed"}},
      {"ADD 10 10", {{10, 5}}, {{10, 10}}, {"DoAdd(10,10) executed"}},
      {"COPYFF 10 11",
       {{10, 65535}, {11, 4}},
       {{10, 65535}, {11, 65535}},
       {"DoCopyFF(10,11) executed"}},
      // GOTO only sets the location: no description, no table 1.
      {"GOTO 7", {}, {{kFlagLocation, 7}}, {"DoGoTo(7) executed"}},
      // Any flag action may name a fixed flag.
      {"PLUS 4 1", {}, {{kFlagLocation, 2}}, {"DoPlus(4,1) executed"}},
  };
  for (const FlagCase& c : cases) {
    SCOPED_TRACE(c.items);
    FlagPlay play;
    play.Run(c.items, c.before);
    for (const auto& [flag, value] : c.after) EXPECT_EQ(play.Flag(flag), value) << "flag " << flag;
    EXPECT_EQ(play.TraceLines(), c.trace);
    EXPECT_EQ(play.Rows(), Lines{});
  }
}

TEST(FlagActionsTest, BulbsSwitchOneAtATime) {
  FlagPlay play;
  play.Run("TURNON 7 TURNON 8 TURNOFF 7");
  EXPECT_FALSE(play.ctx().bulbs.Get(7));
  EXPECT_TRUE(play.ctx().bulbs.Get(8));
  EXPECT_FALSE(play.ctx().bulbs.Get(6));
  EXPECT_EQ(play.Flag(7), 0);  // bulbs and flags are separate stores
  EXPECT_EQ(play.TraceLines(),
            (Lines{"DoTurnOn(7) executed", "DoTurnOn(8) executed", "DoTurnOff(7) executed"}));
}

TEST(FlagActionsTest, RandomDrawsBelowOneHundredIntoItsFlag) {
  FlagPlay play;
  play.random.Queue(99);
  play.random.Queue(0);
  play.Run("RANDOM 10 RANDOM 11", {{11, 5}});
  EXPECT_EQ(play.Flag(10), 99);
  EXPECT_EQ(play.Flag(11), 0);
  EXPECT_EQ(play.random.bounds, (std::vector<std::uint32_t>{100, 100}));
  EXPECT_EQ(play.TraceLines(), (Lines{"DoRandom(10) executed", "DoRandom(11) executed"}));
}

struct ObjectCase {
  std::string items;
  FlagValues before;
  ObjectPlaces places;  // every object, after
  FlagValues after;
  Lines trace;
};

// Objects start: lamp 1 in the hall, box 2 carried, ball 3 worn; flags 2 and 3 count one each.
TEST(FlagActionsTest, CopiesBetweenObjectsAndFlagsLeaveTheCountersAlone) {
  const ObjectCase cases[] = {
      {"COPYOF 2 30",
       {},
       {{kLamp, 1}, {kBox, LocCarried}, {kBall, LocWorn}},
       {{30, LocCarried}},
       {"DoCopyOF(2,30) executed"}},
      {"COPYFO 30 1",
       {{30, LocCarried}},
       {{kLamp, LocCarried}, {kBox, LocCarried}, {kBall, LocWorn}},
       {{kFlagCarried, 1}, {30, LocCarried}},
       {"DoCopyFO(30,1) executed"}},
      {"COPYOO 1 3",
       {},
       {{kLamp, 1}, {kBox, LocCarried}, {kBall, 1}},
       {{kFlagWorn, 1}},
       {"DoCopyOO(1,3) executed"}},
      // Numbers that name no object (deleted after the entry was written) read as the not-found
      // number: COPYOO sends the second object there, COPYOF stores it. A missing target moves
      // nothing.
      {"COPYOO 9 3",
       {},
       {{kLamp, 1}, {kBox, LocCarried}, {kBall, kNotFound}},
       {},
       {"DoCopyOO(9,3) executed"}},
      {"COPYOO 1 9",
       {},
       {{kLamp, 1}, {kBox, LocCarried}, {kBall, LocWorn}},
       {},
       {"DoCopyOO(1,9) executed"}},
      {"COPYFO 30 9",
       {{30, 4}},
       {{kLamp, 1}, {kBox, LocCarried}, {kBall, LocWorn}},
       {},
       {"DoCopyFO(30,9) executed"}},
      {"COPYOF 9 30",
       {{30, 4}},
       {{kLamp, 1}, {kBox, LocCarried}, {kBall, LocWorn}},
       {{30, kNotFound}},
       {"DoCopyOF(9,30) executed"}},
  };
  for (const ObjectCase& c : cases) {
    SCOPED_TRACE(c.items);
    FlagPlay play;
    play.Run(c.items, c.before);
    EXPECT_EQ(play.Places(), c.places);
    for (const auto& [flag, value] : c.after) EXPECT_EQ(play.Flag(flag), value) << "flag " << flag;
    EXPECT_EQ(play.TraceLines(), c.trace);
  }
}

struct MoveCase {
  Id noun;  // flag 17, the phrase's first noun
  Id held;  // flag 30 before
  Id held_after;
  Lines trace;
};

TEST(FlagActionsTest, MoveFollowsThePhrasesDirectionFromItsFlag) {
  const MoveCase cases[] = {
      {1, 1, 2, {"DoMove(30) succeeded", "DoLet(40,1) executed"}},  // hall, north: the kitchen
      {2, 2, 4, {"DoMove(30) succeeded", "DoLet(40,1) executed"}},  // kitchen, east: the pantry
      {3, 1, 1, {"DoMove(30) failed"}},                             // no exit south of the hall
      {0, 1, 1, {"DoMove(30) failed"}},                             // no noun
      {20, 1, 1, {"DoMove(30) failed"}},                            // a noun that is no direction
      {14, 1, 1, {"DoMove(30) failed"}},                            // slot 14 is never followed
      {1,
       99,
       99,
       {"error occurred retreiving location from list in DoConnect", "DoMove(30) failed"}},
  };
  for (const MoveCase& c : cases) {
    SCOPED_TRACE(::testing::Message() << "noun " << c.noun << " from " << c.held);
    FlagPlay play;
    // The location of the house has an exit in slot 14, which MOVE must not take.
    play.project.locations.At(play.project.locations.FindLocation(1)).Exits[13] = 3;
    play.Run("MOVE 30 LET 40 1", {{kFlagNoun1, c.noun}, {30, c.held}});
    EXPECT_EQ(play.Flag(30), c.held_after);
    EXPECT_EQ(play.Flag(kFlagLocation), 1);  // the player stays
    EXPECT_EQ(play.TraceLines(), c.trace);
    EXPECT_EQ(play.Rows(), Lines{});
  }
}

TEST(FlagActionsTest, AFailedMoveEndsItsEntryAndItsTable) {
  FlagPlay play;
  play.build.Entry(10, "*", "*", "MOVE 30 LET 40 1").Entry(10, "*", "*", "LET 41 1");
  play.StartGame();
  play.ctx().SetFlag(30, 1);
  ProcessActionTables(play.ctx(), 10, false);
  EXPECT_EQ(play.Flag(40), 0);
  EXPECT_EQ(play.Flag(41), 0);
  EXPECT_TRUE(play.ctx().state.Done);
  EXPECT_FALSE(play.ctx().state.NewText);

  play.ctx().SetFlag(kFlagNoun1, 1);
  ProcessActionTables(play.ctx(), 10, false);
  EXPECT_EQ(play.Flag(30), 2);
  EXPECT_EQ(play.Flag(41), 1);
}

TEST(FlagActionsTest, MoveOnTheLocationFlagMovesThePlayerSilently) {
  FlagPlay play;
  play.build.Entry(1, "*", "*", "LET 50 1");
  play.Run("MOVE 4", {{kFlagNoun1, 1}});
  EXPECT_EQ(play.Flag(kFlagLocation), 2);
  EXPECT_EQ(play.Flag(50), 0);  // table 1 did not run
  EXPECT_EQ(play.TraceLines(), Lines{"DoMove(4) succeeded"});
  EXPECT_EQ(play.Rows(), Lines{});
}

TEST(FlagActionsTest, GoToIsSilentAndTheNextMoveStartsFromThere) {
  FlagPlay play;
  play.build.Entry(1, "*", "*", "LET 50 1").Entry(3, "EXAMINE", "*", "GOTO 2");
  play.Open();
  play.ctx().SetFlag(50, 0);
  play.screen.Cls();
  play.Type("EXAMINE LAMP");
  EXPECT_EQ(play.Flag(kFlagLocation), 2);
  EXPECT_EQ(play.Flag(50), 0);
  EXPECT_EQ(play.Rows(), (Lines{"EXAMINE LAMP", " ", "What next?"}));
  play.Type("EAST");  // east of the kitchen, not of the hall (the garden)
  EXPECT_EQ(play.Flag(kFlagLocation), 4);
  EXPECT_EQ(play.Flag(50), 1);
  EXPECT_EQ(play.Rows(), (Lines{"EXAMINE LAMP", " ", "What next?", "EAST", "You are in the pantry.",
                                " ", "What next?"}));
}

TEST(FlagActionsTest, AbilitySetsTheProjectsLimitsForThisAndLaterGames) {
  FlagPlay play;
  play.build.Limits(10, 100);
  play.Run("ABILITY 50 3");
  EXPECT_EQ(play.TraceLines(), Lines{"DoAbility(50,3) executed"});
  EXPECT_EQ(play.project.settings.MaxWeight, 50);
  EXPECT_EQ(play.project.settings.MaxObjects, 3);
  play.StartGame();  // a new game keeps them
  EXPECT_EQ(play.project.settings.MaxWeight, 50);
  EXPECT_EQ(play.project.settings.MaxObjects, 3);
  // What shutdown writes: start location, objects, weight.
  EXPECT_EQ(SerializeSettings(play.project.settings), std::string("\x01\x00\x03\x00\x32\x00", 6));
}

TEST(FlagActionsTest, AbilityLimitsWhatGetTakes) {
  FlagPlay play;  // the box is carried from the start
  for (Id n = 4; n <= 6; ++n) {
    GameObject coin;
    coin.Number = n;
    coin.ShortName = "a coin";
    coin.StartLoc = 1;
    coin.Weight = n == 6 ? 50 : 10;
    play.build.Object(coin);
  }
  play.build.Object(7, "a pebble", 1);
  play.Run("ABILITY 50 3 GET 4 GET 5 GET 7");  // a fourth object is one too many
  EXPECT_EQ(play.Place(4), LocCarried);
  EXPECT_EQ(play.Place(5), LocCarried);
  EXPECT_EQ(play.Place(7), 1);
  EXPECT_EQ(play.Flag(kFlagCarried), 3);
  play.Run("GET 6");  // a new game keeps the limits, and 50 is within them
  EXPECT_EQ(play.Place(6), LocCarried);
  EXPECT_EQ(play.Flag(kFlagCarried), 2);
}

struct EndCase {
  bool again;
  TurnEnd turn_end;
  Lines rows;
  Id flag_after;
};

TEST(FlagActionsTest, EndAsksAndRestartsOrCloses) {
  const EndCase cases[] = {
      {true, TurnEnd::kRestarted, {"You are in the hall.", " ", "What next?"}, 0},
      {false,
       TurnEnd::kClose,
       {"You are in the hall.", " ", "What next?", "EXAMINE BOX", " ", "What next?"},
       1},
  };
  for (const EndCase& c : cases) {
    SCOPED_TRACE(c.again ? "yes" : "no");
    FlagPlay play;
    play.build.IntMessage(11, "All over").Entry(3, "EXAMINE", "BOX", "LET 30 1 END LET 31 1");
    play.build.Entry(3, "*", "*", "LET 32 1");
    play.Open();
    play.questions.AnswerNext(c.again);
    EXPECT_EQ(play.Type("EXAMINE BOX"), c.turn_end);
    ASSERT_EQ(play.questions.shown.size(), 1u);
    EXPECT_EQ(play.questions.shown[0].kind, "yesno");
    EXPECT_EQ(play.questions.shown[0].title, "END");
    EXPECT_EQ(play.questions.shown[0].text, "All over\r\nDo you want to play again?");
    EXPECT_EQ(play.Rows(), c.rows);
    EXPECT_EQ(play.Flag(30), c.flag_after);  // a restart brings fresh flags
    EXPECT_EQ(play.Flag(31), 0);             // END stops its entry at once
    EXPECT_EQ(play.Flag(32), 0);             // and its table
  }
}

}  // namespace
}  // namespace fw
