/*
 * Runs typed lines through small condact tables and checks the rows printed, and often the trace
 * as well. Each test builds its entries first, because the game is made at the first use of the
 * context; Say then starts the game afresh, processes one line and returns the screen. Player
 * entries go in table 3, and the traces show table 2 processed after it. The tests settle which
 * entries fit a phrase, what ends an entry, a table or the line, and when the fallback message
 * appears.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "database/condacts.h"
#include "interpreter/sentence_parser.h"
#include "interpreter/table_runner.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Items;
using testing::Lines;
using testing::PlayFixture;

// The house with messages 1 to 9 reading "one" to "nine", started and ready for phrases.
struct TablePlay : PlayFixture {
  // The message texts are the numbers spelled out, so the expected rows show directly which
  // MESSAGE items ran and in what order.
  TablePlay() {
    AddHouse(build);
    const char* names[] = {"one", "two", "three", "four", "five", "six", "seven", "eight", "nine"};
    for (Id n = 1; n <= 9; ++n) build.Message(n, names[n - 1]);
  }
  // Starting the game again before each line means that the rows returned belong to this line
  // alone, so a test can call Say repeatedly. Clearing the trace does the same for TraceLines and
  // CountTraced. Entries must be built before the first call.
  Lines Say(std::string_view line) {
    StartGame();
    ClearTrace();
    ProcessSentence(ctx(), line);
    return Rows();
  }
  // Counts the trace lines equal to the whole text, indentation included; a line that merely
  // contains it is not counted.
  std::size_t CountTraced(std::string_view line) const {
    return static_cast<std::size_t>(std::count(TraceLines().begin(), TraceLines().end(), line));
  }
};

TEST(TableRunnerTest, EveryFittingEntryRunsInListOrder) {
  TablePlay play;
  play.build.Entry(3, "GET", "LAMP", "MESSAGE 1")
      .Entry(3, "*", "*", "MESSAGE 2")
      .Entry(3, "#", "#", "MESSAGE 3");
  // Neither entry fits the two phrases below. DROP BOX shares its verb with one and its noun with
  // the other, so a match on one word is not enough.
  play.build.Entry(3, "DROP", "LAMP", "MESSAGE 4").Entry(3, "GET", "BOX", "MESSAGE 5");
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"one", "two", "three"}));
  EXPECT_EQ(play.Say("DROP BOX"), (Lines{"two", "three"}));
}

TEST(TableRunnerTest, DoneEndsTheEntryAndTheTable) {
  TablePlay play;
  play.build.Entry(3, "GET", "LAMP", "MESSAGE 1 DONE MESSAGE 9").Entry(3, "*", "*", "MESSAGE 2");
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"one"}));
  // The full trace shows what the rows cannot: DONE ends table 3, yet table 2 is still processed
  // afterwards, here without any entries.
  EXPECT_EQ(play.TraceLines(), (Lines{
                                   "User entered : \"GET LAMP\"",
                                   "  Phrase is: \"GET LAMP \"",
                                   "    Verb : 5",
                                   "    Noun1 : 20",
                                   "In ProcessActionTables.  Processing Table 3",
                                   "DoMessage(1) executed",
                                   "Done executed - done is true",
                                   "In ProcessActionTables.  Processing Table 2",
                               }));
}

// The player starts in location 1, so AT 5 fails and the rest of its entry is skipped. The table
// carries on with the next fitting entry.
TEST(TableRunnerTest, AFailedEntryCountsAsRunAndTheTableGoesOn) {
  TablePlay play;
  play.build.Entry(3, "GET", "*", "AT 5 MESSAGE 7").Entry(3, "GET", "*", "MESSAGE 2");
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"two"}));
  EXPECT_EQ(play.CountTraced("CheckAt : Fail"), 1u);

  // With no other entry to print something, the empty screen shows that the failed entry is enough
  // to hold back "You can't do that".
  TablePlay alone;
  alone.build.Entry(3, "GET", "*", "AT 5 MESSAGE 7");
  EXPECT_EQ(alone.Say("GET LAMP"), Lines{});  // no fallback after an entry that ran
}

// NOTDONE ends both its entry and the table, so neither message appears. The fallback stays away
// too, because an entry did run.
TEST(TableRunnerTest, NotDoneFirstPrintsNothingAndStopsTheTable) {
  TablePlay play;
  play.build.Entry(3, "*", "*", "NOTDONE MESSAGE 1").Entry(3, "*", "*", "MESSAGE 2");
  EXPECT_EQ(play.Say("GET LAMP"), Lines{});
  EXPECT_EQ(play.CountTraced("NotDone executed - done and fail are true"), 1u);
  EXPECT_EQ(play.CountTraced("DoMessage(1) executed"), 0u);
}

struct NewTextCase {
  std::string first_entry;
  std::string line;
  Lines rows;
};

// NEWTEXT takes effect when its entry finishes, and an item after it clears it. In the first case
// MESSAGE 1 cancels it, so the second GET entry prints "three" and DROP BOX still prints "two". In
// the second case it is still set at the end, so both of those are lost. In the last case it is
// set by the line's final phrase, when the earlier DROP BOX has already run.
TEST(TableRunnerTest, NewTextCountsOnlyAsTheLastItemOfItsEntry) {
  const NewTextCase cases[] = {
      // Cancelled by the item after it: both phrases run.
      {"NEWTEXT MESSAGE 1", "GET LAMP AND DROP BOX", {"one", "three", "two"}},
      // Left set: the table stops and the line's final phrase is dropped.
      {"MESSAGE 1 NEWTEXT", "GET LAMP AND DROP BOX", {"one"}},
      // Only the final phrase goes; a phrase followed by THEN still runs.
      {"MESSAGE 1 NEWTEXT", "GET LAMP AND DROP BOX AND GET LAMP", {"one", "two", "one"}},
      {"MESSAGE 1 NEWTEXT", "DROP BOX AND GET LAMP", {"two", "one"}},
  };
  for (const NewTextCase& c : cases) {
    TablePlay play;
    play.build.Entry(3, "GET", "*", c.first_entry).Entry(3, "GET", "*", "MESSAGE 3");
    play.build.Entry(3, "DROP", "*", "MESSAGE 2");
    EXPECT_EQ(play.Say(c.line), c.rows) << c.first_entry << " / " << c.line;
  }
}

TEST(TableRunnerTest, ExecuteEntryAnswersNewTextAndEndGame) {
  TablePlay play;
  play.StartGame();
  PlayContext& ctx = play.ctx();
  MGameTableEntry entry;
  entry.TableEntry = Items("MESSAGE 1 NEWTEXT");
  EXPECT_EQ(ExecuteEntry(ctx, entry, false), kEntryNewText);
  // DONE counts as a following item like any other, so the NEWTEXT before it is cancelled and the
  // answer is 0.
  entry.TableEntry = Items("NEWTEXT DONE");
  EXPECT_EQ(ExecuteEntry(ctx, entry, false), 0);
  // END asks whether to play again, and an unqueued question would fail the test. The yes given
  // here is what sets PlayAgain.
  play.questions.AnswerNext(true);
  entry.TableEntry = Items("NEWTEXT END MESSAGE 1");
  EXPECT_EQ(ExecuteEntry(ctx, entry, false), kEntryEndGame);
  EXPECT_TRUE(ctx.state.PlayAgain);
  EXPECT_EQ(play.Rows(), Lines{"one"});  // END stopped the entry at once
}

// The verb is compared again for each entry, not once for the table. LET 16 7 turns GET (5) into
// GO (7) while the table is running, so the GO entry now fits and the last GET entry no longer
// does.
TEST(TableRunnerTest, LetOnTheVerbChangesWhichLaterEntriesFit) {
  TablePlay play;
  play.build.Entry(3, "GET", "*", "LET 16 7")
      .Entry(3, "GO", "*", "MESSAGE 3")
      .Entry(3, "GET", "*", "MESSAGE 4");
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"three"}));
}

// A table called from table 3 still matches its entries against the phrase, shown as TRUE in the
// trace. DROP BOX does not fit GET LAMP, so nothing in table 20 runs. The calling entry does not
// count as a run of its own here, and the fallback is printed.
TEST(TableRunnerTest, TableFromTableThreeMatchesAndFallsBack) {
  TablePlay play;
  play.build.Entry(3, "GET", "*", "TABLE 20").Entry(20, "DROP", "BOX", "MESSAGE 9");
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"You can't do that"}));
  EXPECT_EQ(play.TraceLines(), (Lines{
                                   "User entered : \"GET LAMP\"",
                                   "  Phrase is: \"GET LAMP \"",
                                   "    Verb : 5",
                                   "    Noun1 : 20",
                                   "In ProcessActionTables.  Processing Table 3",
                                   "Executing Table(20,TRUE)",
                                   "In ProcessActionTables.  Processing Table 20",
                                   "In ProcessActionTables.  Processing Table 2",
                               }));
}

// Called from table 2, a table skips the matching, shown as FALSE in the trace, so the DROP BOX
// entry prints "nine" although GET LAMP was typed. The DONE in table 3 keeps that table from
// printing its fallback.
TEST(TableRunnerTest, TableFromTableTwoRunsEveryEntryWithoutFallback) {
  TablePlay play;
  play.build.Entry(3, "*", "*", "DONE").Entry(2, "*", "*", "TABLE 20 TABLE 21");
  play.build.Entry(20, "DROP", "BOX", "MESSAGE 9");  // table 21 does not exist
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"nine"}));
  EXPECT_EQ(play.CountTraced("Executing Table(20,FALSE)"), 1u);
  EXPECT_EQ(play.CountTraced("Executing Table(21,FALSE)"), 1u);
}

// Table 21 was never added and table 22 has no entries. Calling either gives the same result, and
// each of the two phrases gets a fallback of its own.
TEST(TableRunnerTest, AMissingTableRunsEmpty) {
  TablePlay play;
  play.build.Entry(3, "GET", "*", "TABLE 21").EmptyTable(22).Entry(3, "DROP", "*", "TABLE 22");
  EXPECT_EQ(play.Say("GET LAMP. DROP LAMP"), (Lines{"You can't do that", "You can't do that"}));
}

// The DONE in table 20 reaches back through the call: MESSAGE 1, the rest of the calling entry,
// and MESSAGE 2, the next entry of table 3, are both skipped.
TEST(TableRunnerTest, DoneInACalledTableEndsTheCallingEntryAndTable) {
  TablePlay play;
  play.build.Entry(3, "*", "*", "TABLE 20 MESSAGE 1").Entry(3, "*", "*", "MESSAGE 2");
  play.build.Entry(20, "*", "*", "MESSAGE 9 DONE");
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"nine"}));
}

TEST(TableRunnerTest, NewTextLeftByACalledTableSurvivesOnlyWhenTableIsTheLastItem) {
  // TABLE is the last item here, so the NEWTEXT set inside table 20 is still set when the calling
  // entry ends, and DROP BOX is dropped.
  TablePlay last;
  last.build.Entry(3, "GET", "*", "TABLE 20").Entry(3, "DROP", "*", "MESSAGE 2");
  last.build.Entry(20, "*", "*", "MESSAGE 9 NEWTEXT");
  EXPECT_EQ(last.Say("GET LAMP AND DROP BOX"), (Lines{"nine"}));

  // MESSAGE 1 after the call clears the NEWTEXT as it would one set in the entry itself, so the
  // DROP phrase runs and prints "two".
  TablePlay followed;
  followed.build.Entry(3, "GET", "*", "TABLE 20 MESSAGE 1").Entry(3, "DROP", "*", "MESSAGE 2");
  followed.build.Entry(20, "*", "*", "MESSAGE 9 NEWTEXT");
  EXPECT_EQ(followed.Say("GET LAMP AND DROP BOX"), (Lines{"nine", "one", "two"}));
}

TEST(TableRunnerTest, ATableThatCallsItselfStopsAtTheDepthLimit) {
  TablePlay play;
  // Two calls per entry: without the limit's stop this would run 2^100 tables.
  play.build.Entry(3, "*", "*", "TABLE 5 MESSAGE 1")
      .Entry(5, "*", "*", "TABLE 5 TABLE 5 MESSAGE 2");
  play.build.Entry(2, "*", "*", "MESSAGE 3");
  // Passing the limit ends the whole chain rather than just the innermost call: no MESSAGE 2, no
  // MESSAGE 1 and no fallback. Table 2 still runs and prints "three".
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"three"}));
  // Table 3 makes the first call and table 5 the others, so 100 calls run. The next one is refused
  // and traced once, since the second TABLE 5 of each entry is never reached.
  EXPECT_EQ(play.CountTraced("Executing Table(5,TRUE)"), static_cast<std::size_t>(kMaxTableDepth));
  EXPECT_EQ(play.CountTraced("In ProcessActionTables.  Processing Table 5"),
            static_cast<std::size_t>(kMaxTableDepth));
  EXPECT_EQ(play.CountTraced("Table 5 not run: tables nested more than 100 deep"), 1u);
  // The depth must be back at 0 after the stop, or later calls would begin with part of the limit
  // already used.
  EXPECT_EQ(play.ctx().table_depth, 0);
}

// LET 4 2 changes the player's location to the kitchen before DESC describes it. DESC then ends
// the entry, the table and the line: MESSAGE 1, MESSAGE 2 and the DROP BOX phrase do not appear.
// In the trace, table 1 runs before DESC reports itself.
TEST(TableRunnerTest, DescDescribesRunsTableOneAndEndsTheLine) {
  TablePlay play;
  play.build.Entry(3, "GET", "*", "LET 4 2 DESC MESSAGE 1").Entry(3, "*", "*", "MESSAGE 2");
  play.build.Entry(1, "*", "*", "MESSAGE 3");
  EXPECT_EQ(play.Say("GET LAMP AND DROP BOX"), (Lines{"You are in the kitchen.", "three"}));
  EXPECT_EQ(play.TraceLines(), (Lines{
                                   "User entered : \"GET LAMP AND DROP BOX\"",
                                   "  Phrase is: \"GET LAMP \"",
                                   "    Verb : 5",
                                   "    Noun1 : 20",
                                   "In ProcessActionTables.  Processing Table 3",
                                   "DoLet(4,2) executed",
                                   "In ProcessActionTables.  Processing Table 1",
                                   "DoMessage(3) executed",
                                   "Desc executed - new location is true",
                                   "In ProcessActionTables.  Processing Table 2",
                               }));
}

// The entry mixes condacts that have names with bare codes on and beyond the edges of the known
// ranges. The codes are pushed directly because Items fails the test on a name it cannot find.
// MESSAGE 1 comes last, so its single row shows that the entry passed over each of them without
// stopping or printing.
TEST(TableRunnerTest, CodesWithoutHandlersDoNothing) {
  TablePlay play;
  std::vector<MGameCondAct> items = Items("WHATO SAVE LOAD PUTO 1 DOALL 1");
  for (const int code :
       {0, -1, kConditionCount + 1, kActionCodeBase - 1, kActionCodeBase, kMaxCondActCode + 1, 999})
    items.push_back(MGameCondAct{code, 1, 1});
  for (const MGameCondAct& item : Items("MESSAGE 1")) items.push_back(item);
  play.build.EntryItems(3, 0, 0, items);
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"one"}));
  EXPECT_EQ(play.CountTraced("DoMessage(1) executed"), 1u);
}

// Table 3 exists but is empty, so no entry runs for GET LAMP. The fallback is read from internal
// message 6, and the author's "No." replaces the default text.
TEST(TableRunnerTest, FallbackMessagesFollowTheAuthorsTexts) {
  TablePlay play;
  play.build.IntMessage(6, "No.").EmptyTable(3);
  EXPECT_EQ(play.Say("GET LAMP"), (Lines{"No."}));
}

}  // namespace
}  // namespace fw
