/*
 * Records why table entries ran or failed for the last phrase played, and checks the text made
 * from that record. WhyPlay attaches a WhyRecorder to the game as its observer. Each test adds its
 * entries, calls Open, types lines, and then reads the record through WhyLines, WhySection or its
 * fields.
 */
#include <gtest/gtest.h>

#include "interpreter/turn_why.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Lines;
using testing::PlayFixture;

struct WhyPlay : PlayFixture {
  WhyPlay() {
    AddHouse(build);
    build.Object(1, "a brass lamp", 1, 20, 3);
    build.Message(1, "It glows.").Message(2, "A brass lamp.").Message(3, "Never.");
    // The context keeps just the address, so the recorder has to outlive the play that reports to
    // it.
    ctx().observer = &why;
  }
  Lines Why() const { return WhyLines(why.Last()); }
  WhyRecorder why;
};

// Three entries fit EXAMINE LAMP: the first fails on its bulb, the second runs and its DONE
// ends the table, so the third is never tried.
TEST(TurnWhyTest, ThreeEntriesFitAndTheSecondRuns) {
  WhyPlay play;
  // Entry numbers are positions in the table. GET LAMP is entry 1 and does not fit the phrase, so
  // the report begins with entry 2.
  play.build.Entry(3, "GET", "LAMP", "GET 1 DONE")
      .Entry(3, "EXAMINE", "LAMP", "ON 1 MESSAGE 1 DONE")
      .Entry(3, "EXAMINE", "*", "PRESENT 1 MESSAGE 2 DONE")
      .Entry(3, "#", "LAMP", "MESSAGE 3");
  play.Open();
  EXPECT_EQ(play.Why(), (Lines{"no phrase played yet"}));
  play.Type("EXAMINE THE LAMP");
  EXPECT_EQ(play.Why(), (Lines{
                            "phrase EXAMINE THE LAMP (verb 8, noun 20)",
                            "table 3, entry 2, EXAMINE LAMP: ON 1 was false, bulb 1 is off",
                            "table 3, entry 3, EXAMINE *: ran: MESSAGE 2, DONE",
                            "table 3, entry 4, # LAMP: not tried: table 3, entry 3 ended the run",
                            "ran: table 3, entry 3",
                        }));
  const TurnWhy& why = play.why.Last();
  // The section holds the same five lines, split into label and value where a line speaks of an
  // entry. The closing "ran:" line stays whole in its value.
  const StateSection section = WhySection(why);
  EXPECT_EQ(section.title, "Why");
  ASSERT_EQ(section.entries.size(), 5u);
  EXPECT_EQ(section.entries[1].label, "table 3, entry 2, EXAMINE LAMP");
  EXPECT_EQ(section.entries[1].value, "ON 1 was false, bulb 1 is off");
  EXPECT_EQ(section.entries[4].value, "ran: table 3, entry 3");
  // An entry that failed and one that was not reached both have ran false; tried tells them apart.
  ASSERT_EQ(why.matched.size(), 3u);
  EXPECT_FALSE(why.matched[0].ran);
  EXPECT_TRUE(why.matched[1].ran);
  EXPECT_FALSE(why.matched[2].tried);
}

// Each line is the last phrase's only; what a condition saw is read as it was tested; a
// phrase that moves the player tries no entry; a new game forgets.
TEST(TurnWhyTest, TheLastPhraseOfTheLineWithWhatEachConditionSaw) {
  WhyPlay play;
  // Entry 3 counts as run because MESSAGE 3 was carried out before EQ 5 7 failed, although MESSAGE
  // 1 after it was not.
  play.build.Word("LIGHT", kVerb, 10)
      .Entry(3, "LIGHT", "LAMP", "CARRYING 1 MESSAGE 1")
      .Entry(3, "LIGHT", "LAMP", "AT 2 MESSAGE 1")
      .Entry(3, "LIGHT", "LAMP", "MESSAGE 3 EQ 5 7 MESSAGE 1")
      .Entry(3, "GET", "*", "NOTZERO 30");
  play.Open();
  // GET LAMP meets entry 4, whose NOTZERO 30 fails, so the lamp is still at location 1 when
  // CARRYING 1 is tested.
  play.Type("GET LAMP AND LIGHT LAMP");
  EXPECT_EQ(play.Why(), (Lines{
                            "phrase LIGHT LAMP (verb 10, noun 20)",
                            "table 3, entry 1, LIGHT LAMP: CARRYING 1 was false, object 1 is "
                            "here, at location 1",
                            "table 3, entry 2, LIGHT LAMP: AT 2 was false, the player is at "
                            "location 1",
                            "table 3, entry 3, LIGHT LAMP: ran: MESSAGE 3; then EQ 5 7 was "
                            "false, flag 5 is 0",
                            "ran: table 3, entry 3",
                        }));
  // The phrase line shows the word as typed, while the entry is shown as TAKE, another word for
  // verb 5. The * fits even with noun 0.
  play.Type("GET");
  EXPECT_EQ(play.Why(), (Lines{"phrase GET (verb 5, noun 0)",
                               "table 3, entry 4, TAKE *: NOTZERO 30 was false, flag 30 is 0",
                               "no entry ran"}));
  play.Type("N");
  EXPECT_EQ(play.Why(),
            (Lines{"phrase N (verb 0, noun 1)", "the player went by exit 1 of location 1"}));
  play.Type("QUIETLY");
  EXPECT_EQ(play.Why(), (Lines{"phrase QUIETLY (verb 0, noun 0)", "no entry fits the phrase"}));
  play.Open();
  EXPECT_EQ(play.Why(), (Lines{"no phrase played yet"}));
}

}  // namespace
}  // namespace fw
