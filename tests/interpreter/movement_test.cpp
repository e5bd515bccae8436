/*
 * Checks how a phrase moves the player and what happens when it cannot. ProcessSentence splits a
 * line into phrases; the first noun of a phrase is tried as an exit, and a move describes the new
 * location and runs table 1 in place of table 3. Without an exit table 3 runs, and a default
 * answer is printed when no entry answers. StartGame writes no rows, so in tests that begin with
 * it the screen holds just what the sentence printed.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "interpreter/movement.h"
#include "interpreter/sentence_parser.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Lines;
using testing::PlayFixture;

bool Traced(const PlayFixture& play, std::string_view line) {
  const Lines& lines = play.TraceLines();
  return std::find(lines.begin(), lines.end(), line) != lines.end();
}

TEST(MovementTest, AnyPhraseWhoseFirstNounHasAnExitMoves) {
  for (const char* line : {"NORTH", "N", "GO NORTH", "EXAMINE NORTH", "GET NORTH LAMP"}) {
    PlayFixture play;
    AddHouse(play.build).Entry(1, "*", "*", "MESSAGE 1").Message(1, "Table one ran.");
    play.StartGame();
    ProcessSentence(play.ctx(), line);
    EXPECT_EQ(play.Flag(kFlagLocation), 2) << line;
    EXPECT_EQ(play.Rows(), (Lines{"You are in the kitchen.", "Table one ran."})) << line;
    // A move uses up the phrase: table 3 is skipped, while table 2 still runs.
    EXPECT_FALSE(Traced(play, "In ProcessActionTables.  Processing Table 3")) << line;
    EXPECT_TRUE(Traced(play, "In ProcessActionTables.  Processing Table 2")) << line;
  }
}

struct NoExitCase {
  std::string line;
  std::string answer;
};

TEST(MovementTest, WithoutAnExitTableThreeRunsAndFallsBack) {
  // The default answer depends on the phrase: a movement noun alone gets the travel refusal, the
  // same noun behind a verb gets the general one.
  const NoExitCase cases[] = {
      {"SOUTH", "You can't go that way"},
      {"GO SOUTH", "You can't do that"},
      {"LAMP", "You can't do that"},  // not a movement noun
      {"QUIETLY", "I didn't understand."},
  };
  for (const NoExitCase& c : cases) {
    PlayFixture play;
    AddHouse(play.build);
    play.StartGame();
    ProcessSentence(play.ctx(), c.line);
    EXPECT_EQ(play.Flag(kFlagLocation), 1) << c.line;
    EXPECT_EQ(play.Rows(), (Lines{c.answer})) << c.line;
  }
}

TEST(MovementTest, AMatchingEntryAnswersInsteadOfTheFallback) {
  PlayFixture play;
  // The entry has no DONE; that it matched and ran is enough to keep the default answer away.
  AddHouse(play.build).Message(1, "A wall blocks the way.").Entry(3, "*", "SOUTH", "MESSAGE 1");
  play.StartGame();
  ProcessSentence(play.ctx(), "SOUTH");
  EXPECT_EQ(play.Rows(), (Lines{"A wall blocks the way."}));
}

TEST(MovementTest, APlayerNowhereKnownGoesNowhereAndRunsNoTableThree) {
  PlayFixture play;
  // Location 99 does not exist. Open is used here and prints rows of its own, so the trace and the
  // screen are cleared before the line.
  AddHouse(play.build).Start(99);
  play.Open();
  play.ClearTrace();
  play.screen.Cls();
  ProcessSentence(play.ctx(), "NORTH");
  EXPECT_EQ(play.TraceLines(), (Lines{
                                   "User entered : \"NORTH\"",
                                   "  Phrase is: \"NORTH \"",
                                   "    Noun1 : 1",
                                   "error occurred retreiving location from list in DoConnect",
                                   "In ProcessActionTables.  Processing Table 2",
                               }));
  EXPECT_TRUE(play.Rows().empty());
  EXPECT_EQ(play.Flag(kFlagLocation), 99);
}

TEST(MovementTest, AMoveDropsOnlyTheLinesFinalPhrase) {
  struct Case {
    std::string line;
    Id ends_at;
    Lines rows;
  };
  // "NORTH. EAST" ends in 2 because NORTH moved and EAST, the last phrase, is dropped. With SOUTH
  // added, EAST is no longer last and leads on to 4.
  const Case cases[] = {
      {"NORTH. EAST", 2, {"You are in the kitchen."}},
      {"NORTH. EAST. SOUTH", 4, {"You are in the kitchen.", "You are in the pantry."}},
      // A phrase that does not move lets the final one run.
      {"NORTH. LAMP. EAST",
       4,
       {"You are in the kitchen.", "You can't do that", "You are in the pantry."}},
  };
  for (const Case& c : cases) {
    PlayFixture play;
    AddHouse(play.build);
    play.StartGame();
    ProcessSentence(play.ctx(), c.line);
    EXPECT_EQ(play.Flag(kFlagLocation), c.ends_at) << c.line;
    EXPECT_EQ(play.Rows(), c.rows) << c.line;
  }
}

TEST(MovementTest, NorthNorthIsOneNorth) {
  PlayFixture play;
  AddHouse(play.build);
  play.StartGame();
  ProcessSentence(play.ctx(), "GO NORTH NORTH");
  EXPECT_TRUE(Traced(play, "  Phrase is: \"GO NORTH \""));
  EXPECT_EQ(play.Flag(kFlagNoun2), 0);
  // From the kitchen SOUTH leads back to 1. With EAST behind them both SOUTHs are kept, so the
  // second one fills noun 2.
  ProcessSentence(play.ctx(), "GO SOUTH SOUTH EAST");
  EXPECT_TRUE(Traced(play, "  Phrase is: \"GO SOUTH SOUTH EAST \""));
  EXPECT_EQ(play.Flag(kFlagNoun2), 2);
  EXPECT_EQ(play.Flag(kFlagLocation), 1);
}

TEST(DoConnectTest, ResultsAndTheFlagItMoves) {
  PlayFixture play;
  AddHouse(play.build).Exit(3, 5, 777);  // the garden leads to a place that does not exist
  PlayContext& ctx = play.ctx();
  ctx.SetFlag(30, 1);
  EXPECT_EQ(DoConnect(ctx, 30, 1), kConnectMoved);
  EXPECT_EQ(play.Flag(30), 2);
  EXPECT_EQ(DoConnect(ctx, 30, 4), kConnectNoExit);
  EXPECT_EQ(play.Flag(30), 2);
  EXPECT_EQ(DoConnect(ctx, 30, 14), kConnectNoExit);  // slot 14 is never walked
  ctx.SetFlag(30, 3);
  // The exit's target is not looked up: the flag takes 777, and the next call is the one that
  // finds no location there.
  EXPECT_EQ(DoConnect(ctx, 30, 5), kConnectMoved);
  EXPECT_EQ(play.Flag(30), 777);
  EXPECT_EQ(DoConnect(ctx, 30, 1), kConnectNoLocation);
  EXPECT_EQ(play.Flag(kFlagLocation), 0);  // only the named flag moves
}

// Hand-edited files can hold a number twice; play describes and walks the last of them.
TEST(MovementTest, ANumberHeldTwiceIsTheLastLocationWithIt) {
  PlayFixture play;
  AddHouse(play.build).Location(2, "You are in the scullery.").Exit(2, 1, 3);
  play.StartGame();
  ProcessSentence(play.ctx(), "NORTH");
  // The second location numbered 2 is the one described, and the next NORTH takes its exit on to
  // 3.
  EXPECT_EQ(play.Rows().back(), "You are in the scullery.");
  ProcessSentence(play.ctx(), "NORTH");
  EXPECT_EQ(play.Flag(kFlagLocation), 3);
}

TEST(MovementTest, ArrivingWhereNoLocationIsDescribesNothingButRunsTableOne) {
  PlayFixture play;
  AddHouse(play.build).Exit(1, 5, 777).Word("UP", kNoun, 5);
  // AT 777 passes because the location flag is set before table 1 runs, even though there was
  // nothing to describe.
  play.build.Message(1, "Mist everywhere.").Entry(1, "*", "*", "AT 777 MESSAGE 1");
  play.StartGame();
  ProcessSentence(play.ctx(), "UP");
  EXPECT_EQ(play.Flag(kFlagLocation), 777);
  EXPECT_TRUE(Traced(play, "DescribeLocation: no location 777"));
  EXPECT_EQ(play.Rows(), (Lines{"Mist everywhere."}));
}

}  // namespace
}  // namespace fw
