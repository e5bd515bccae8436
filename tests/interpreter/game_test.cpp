/*
 * Checks a whole game from opening to ending as the player meets it: the rows on the screen, the
 * trace of tables and actions, and the flags left behind. Opening describes the location, runs
 * tables 1 and 2 and prompts. A line typed after that runs table 3 for its phrases, then table 2,
 * then prompts again. END breaks this path and asks whether to play again, so the tests queue an
 * answer before they type the line that leads to it.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "interpreter/game.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Lines;
using testing::PlayFixture;

// The house with a clock in table 1, time passing in table 2, and an ending in table 3.
struct HousePlay : PlayFixture {
  HousePlay() {
    AddHouse(build)
        .Message(1, "A clock ticks.")
        .Message(2, "Time passes.")
        .Message(3, "Taken.")
        .Entry(1, "*", "*", "MESSAGE 1")
        .Entry(2, "*", "*", "MESSAGE 2")
        .Entry(3, "GET", "*", "MESSAGE 3")
        .Entry(3, "DROP", "*", "LET 30 9 END")
        .Object(1, "a brass lamp", 1, 20, 3)
        .Object(2, "a coat", LocWorn)
        .Object(3, "a coin", LocCarried);
  }
  bool Traced(std::string_view line) const {
    return std::find(TraceLines().begin(), TraceLines().end(), line) != TraceLines().end();
  }
};

// The row holding one space is the blank row printed before the prompt.
const Lines kOpening = {"You are in the hall.", "A clock ticks.", "Time passes.", " ",
                        "What next?"};

TEST(GameTest, OpeningDescribesRunsTableTwoAndPrompts) {
  HousePlay play;
  play.Open();
  EXPECT_EQ(play.Rows(), kOpening);
  EXPECT_EQ(play.TraceLines(), (Lines{
                                   "In ProcessActionTables.  Processing Table 1",
                                   "DoMessage(1) executed",
                                   "In ProcessActionTables.  Processing Table 2",
                                   "DoMessage(2) executed",
                               }));
  EXPECT_TRUE(play.screen.LineComplete());
}

TEST(GameTest, OnlyEnterWithTextPlaysATurn) {
  HousePlay play;
  play.Open();
  play.ClearTrace();
  // A key that plays nothing must leave the typed text, the screen, the trace and the turn count
  // alone; a played line empties the text.
  std::string empty;
  EXPECT_EQ(play.game().Edit1KeyUp(kEnterKey, empty), TurnEnd::kIgnored);
  std::string typed = "GET LAMP";
  EXPECT_EQ(play.game().Edit1KeyUp('A', typed), TurnEnd::kIgnored);
  EXPECT_EQ(typed, "GET LAMP");
  EXPECT_EQ(play.Rows(), kOpening);
  EXPECT_TRUE(play.TraceLines().empty());
  EXPECT_EQ(play.Flag(kFlagTurns), 0);

  EXPECT_EQ(play.game().Edit1KeyUp(kEnterKey, typed), TurnEnd::kPlayed);
  EXPECT_TRUE(typed.empty());
  EXPECT_EQ(play.Flag(kFlagTurns), 1);
  Lines expected = kOpening;
  for (const char* row : {"GET LAMP", "Taken.", "Time passes.", " ", "What next?"})
    expected.push_back(row);
  EXPECT_EQ(play.Rows(), expected);
}

TEST(GameTest, TheTurnCounterCountsLinesNotPhrases) {
  HousePlay play;
  play.Open();
  // Three phrases joined by AND are one line and count once, so the two lines give 2.
  play.Type("GET LAMP AND GET BOX AND GET BALL");
  play.Type("GET LAMP");
  EXPECT_EQ(play.Flag(kFlagTurns), 2);
}

TEST(GameTest, EndDeclinedPromptsThenCloses) {
  HousePlay play;
  play.Open();
  // The answer is queued first because the question comes up while the line is being played.
  play.questions.AnswerNext(false);
  EXPECT_EQ(play.Type("DROP LAMP"), TurnEnd::kClose);
  ASSERT_EQ(play.questions.shown.size(), 1u);
  EXPECT_EQ(play.questions.shown[0].kind, "yesno");
  EXPECT_EQ(play.questions.shown[0].title, "END");
  EXPECT_EQ(play.questions.shown[0].text, "Game Over\r\nDo you want to play again?");
  const Lines rows = play.Rows();
  // No "Time passes." stands between the typed line and the blank row, as table 2 is not run after
  // END.
  EXPECT_EQ(Lines(rows.end() - 3, rows.end()), (Lines{"DROP LAMP", " ", "What next?"}));
  EXPECT_FALSE(play.ctx().state.PlayAgain);
}

TEST(GameTest, EndAcceptedStartsAFreshGameWithoutTableTwo) {
  HousePlay play;
  play.Open();
  play.Type("NORTH");
  // The lamp and bulb 7 are changed directly, not by a typed line, so that the values checked
  // below can come only from the restart.
  play.ctx().project.objects.SetObjectLocation(1, LocCarried);
  play.ctx().bulbs.TurnOn(7);
  play.ClearTrace();
  play.questions.AnswerNext(true);
  EXPECT_EQ(play.Type("DROP LAMP"), TurnEnd::kRestarted);
  EXPECT_EQ(play.Rows(), (Lines{"You are in the hall.", "A clock ticks.", " ", "What next?"}));
  EXPECT_EQ(play.TraceLines(), (Lines{
                                   "User entered : \"DROP LAMP\"",
                                   "  Phrase is: \"DROP LAMP \"",
                                   "    Verb : 6",
                                   "    Noun1 : 20",
                                   "In ProcessActionTables.  Processing Table 3",
                                   "DoLet(30,9) executed",
                                   "In ProcessActionTables.  Processing Table 1",
                                   "DoMessage(1) executed",
                               }));
  EXPECT_EQ(play.Flag(kFlagLocation), 1);
  EXPECT_EQ(play.Flag(kFlagTurns), 0);
  EXPECT_EQ(play.Flag(30), 0);
  // The coin alone starts carried. The lamp, put into the hands above, is back at location 1, so
  // the count is 1 and not 2.
  EXPECT_EQ(play.Flag(kFlagCarried), 1);
  EXPECT_EQ(play.Flag(kFlagWorn), 1);
  EXPECT_FALSE(play.ctx().bulbs.Get(7));
  EXPECT_EQ(play.ctx().project.objects.GetObjectLocation(1), 1);
  EXPECT_FALSE(play.ctx().state.EndGame);
  EXPECT_EQ(play.Type("GET LAMP"), TurnEnd::kPlayed);  // and play goes on
}

TEST(GameTest, EndStopsTheRestOfTheLine) {
  HousePlay play;
  play.Open();
  play.ClearTrace();
  play.questions.AnswerNext(false);
  EXPECT_EQ(play.Type("DROP LAMP AND GET LAMP"), TurnEnd::kClose);
  EXPECT_FALSE(play.Traced("DoMessage(3) executed"));
  EXPECT_FALSE(play.Traced("DoMessage(2) executed"));
}

TEST(GameTest, NothingLaterInTheEntryUndoesAnEndInACalledTable) {
  HousePlay play;
  // TABLE 20 ends the game from inside a called table. The calling entry must then stop too, so
  // its next item, TABLE 21, leaves no trace line.
  play.build.Entry(3, "PUT", "*", "TABLE 20 TABLE 21").Entry(20, "*", "*", "END");
  play.build.Entry(21, "*", "*", "MESSAGE 3");
  play.Open();
  play.questions.AnswerNext(true);
  EXPECT_EQ(play.Type("PUT LAMP"), TurnEnd::kRestarted);
  EXPECT_FALSE(play.Traced("Executing Table(21,TRUE)"));
}

TEST(GameTest, ReopeningStartsANewGame) {
  HousePlay play;
  play.Open();
  play.Type("NORTH");
  play.ctx().SetFlag(40, 5);
  // Done and flag 40 stand for leftovers of the old game. The full opening rows show that tables 1
  // and 2 run in spite of them.
  play.ctx().state.Done = true;
  play.Open();
  EXPECT_EQ(play.Rows(), kOpening);
  EXPECT_EQ(play.Flag(kFlagLocation), 1);
  EXPECT_EQ(play.Flag(kFlagTurns), 0);
  EXPECT_EQ(play.Flag(40), 0);
}

TEST(GameTest, OpeningWithAnOpenRowStartsTheScreenOnAFreshRow) {
  HousePlay play;
  play.screen.AddText("left open", false);
  play.Open();
  EXPECT_EQ(play.Rows(), kOpening);
}

TEST(GameTest, AMissingPromptPrintsTheNotFoundText) {
  PlayFixture play;
  AddHouse(play.build);
  // The prompt is message 3 of int_messages. With the list empty the not-found text takes its
  // place, and the game still opens.
  play.project.int_messages.Clear();
  play.Open();
  EXPECT_EQ(play.Rows(), (Lines{"You are in the hall.", " ", "Error.  Message 3 not found."}));
}

TEST(GameTest, ManyTurnsKeepRMinusOneRows) {
  PlayFixture play(40, 6);
  AddHouse(play.build);
  play.Open();
  // Each line adds four rows (echo, answer, blank, prompt), so ten turns overflow a screen of 6
  // rows, which keeps the last 5.
  for (int i = 0; i < 10; ++i) play.Type("LAMP");
  EXPECT_EQ(play.Rows(), (Lines{"What next?", "LAMP", "You can't do that", " ", "What next?"}));
}

}  // namespace
}  // namespace fw
