#include <gtest/gtest.h>

#include "interpreter/coverage_recorder.h"
#include "interpreter/coverage_report.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Lines;
using testing::PlayFixture;

// The house with a lamp in the hall and a box in the garden. Of the four entries of table 3, a
// walk that examines the lamp, takes it, goes north and tries to take it again runs the first
// and the fourth: DROP LAMP is never typed, and ON 1 never holds.
struct CoveragePlay : PlayFixture {
  CoveragePlay() {
    AddHouse(build);
    build.Limits(5, 50).Object(1, "a brass lamp", 1, 20).Object(2, "a box", 3, 21);
    build.Message(1, "It is a brass lamp.").Message(2, "It glows.");
    build.Entry(3, "GET", "LAMP", "AT 1 GET 1 DONE")
        .Entry(3, "DROP", "LAMP", "CARRYING 1 DROP 1 DONE")
        .Entry(3, "EXAMINE", "LAMP", "ON 1 MESSAGE 2 DONE")
        .Entry(3, "EXAMINE", "LAMP", "MESSAGE 1 DONE");
  }
  CoverageReport Walk(const Lines& lines) {
    CoverageRecorder recorder(project);
    ctx().observer = &recorder;
    Open();
    for (const std::string& line : lines) Type(line);
    ctx().observer = nullptr;
    return MakeCoverageReport(project, recorder);
  }
};

TEST(CoverageTest, AWalkReachesWhatWasCountedByHand) {
  CoveragePlay play;
  const CoverageReport report = play.Walk({"EXAMINE LAMP", "GET LAMP", "N", "GET LAMP"});
  EXPECT_EQ(report.entries, (CoverageCount{2, 4}));
  EXPECT_EQ(report.messages, (CoverageCount{1, 2}));
  EXPECT_EQ(report.rooms, (CoverageCount{2, 4}));
  EXPECT_EQ(report.exits, (CoverageCount{1, 5}));
  EXPECT_EQ(report.objects, (CoverageCount{1, 2}));
  EXPECT_EQ(CoverageSummaryLine(report),
            "entries 2 of 4, 50 %; messages 1 of 2; rooms 2 of 4; exits 1 of 5");
  // AT 1 held in the hall and failed in the kitchen, so it is no gap; the conditions of DROP
  // LAMP, never tried, are none either.
  EXPECT_EQ(CoverageText(report),
            "entries 2 of 4, 50 %; messages 1 of 2; rooms 2 of 4; exits 1 of 5\n"
            "objects taken 1 of 2\n"
            "table 3, entry 2, DROP LAMP: never ran\n"
            "table 3, entry 3, EXAMINE LAMP: never ran\n"
            "table 3, entry 3, EXAMINE LAMP: item 1, ON 1: never true\n"
            "message 2: never printed\n"
            "location 3: never visited\n"
            "location 4: never visited\n"
            "location 1, exit 2 (EAST): never taken\n"
            "location 2, exit 2 (EAST): never taken\n"
            "location 2, exit 3 (SOUTH): never taken\n"
            "location 4, exit 4 (WEST): never taken\n"
            "object 2: never taken\n");
}

TEST(CoverageTest, GapsOpenTheirRecordsAndMarkEntriesAndRooms) {
  CoveragePlay play;
  const CoverageReport report = play.Walk({"EXAMINE LAMP", "GET LAMP", "N", "GET LAMP"});
  std::vector<OpenTarget> targets;
  for (const CoverageGap& gap : report.gaps) targets.push_back(gap.target);
  EXPECT_EQ(targets, (std::vector<OpenTarget>{{OpenDialog::kEntry, 3, 1},
                                              {OpenDialog::kEntry, 3, 2},
                                              {OpenDialog::kEntry, 3, 2},
                                              {OpenDialog::kMessage, 2, 0},
                                              {OpenDialog::kLocationText, 3, 0},
                                              {OpenDialog::kLocationText, 4, 0},
                                              {OpenDialog::kConnections, 1, 0},
                                              {OpenDialog::kConnections, 2, 0},
                                              {OpenDialog::kConnections, 2, 0},
                                              {OpenDialog::kConnections, 4, 0},
                                              {OpenDialog::kObject, 2, 0}}));
  const RecordMarks marks = NeverReachedMarks(report);
  EXPECT_TRUE(marks.HasEntry(3, 1) && marks.HasEntry(3, 2));
  EXPECT_FALSE(marks.HasEntry(3, 0) || marks.HasEntry(3, 3));
  EXPECT_EQ(marks.locations, (std::unordered_set<Id>{3, 4}));
}

// A condition that held every time it was tested is reported as never false; an entry with
// conditions only runs when they all hold; a failed condition after an action leaves the entry
// run; games heard one after the other add up.
TEST(CoverageTest, NeverFalseConditionsOnlyEntriesAndGamesAddUp) {
  PlayFixture play;
  AddHouse(play.build);
  play.build.Message(1, "Hello.")
      .Entry(3, "GO", "*", "AT 1 AT 1")
      .Entry(3, "GET", "*", "MESSAGE 1 AT 2 DONE")
      .Entry(3, "DROP", "*", "NOTAT 1");
  CoverageRecorder recorder(play.project);
  play.ctx().observer = &recorder;
  play.Open();
  play.Type("GO");
  play.Open();  // a second game
  play.Type("GET");
  play.Type("DROP");
  const CoverageReport report = MakeCoverageReport(play.project, recorder);
  EXPECT_EQ(report.entries, (CoverageCount{2, 3}));
  std::vector<std::string> texts;
  for (const CoverageGap& gap : report.gaps) {
    if (gap.target.dialog == OpenDialog::kEntry) texts.push_back(gap.text);
  }
  // The last word of a value names it: TAKE for 5.
  EXPECT_EQ(texts, (Lines{"table 3, entry 3, DROP *: never ran",
                          "table 3, entry 1, GO *: item 1, AT 1: never false",
                          "table 3, entry 1, GO *: item 2, AT 1: never false",
                          "table 3, entry 2, TAKE *: item 2, AT 2: never true",
                          "table 3, entry 3, DROP *: item 1, NOTAT 1: never true"}));
}

}  // namespace
}  // namespace fw
