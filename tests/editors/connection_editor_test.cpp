// Sessions with the connections editor: which rows a location's exits get, which destinations
// are taken, and the trace of every step.
#include "editors/connection_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/editor_fixture.h"

namespace fw {
namespace {

using testing::EditorTest;
using ::testing::ElementsAre;

const MessageBox kNoSuchLocation = WarningBox("There is no location with that number", "Error");

// The noun is the label of the refused row, so with synonyms it is the one the dialog shows.
MessageBox Refused(const std::string& noun) {
  return WarningBox("Destination for " + noun + " does not exist\n\rIt has been set to (nowhere)",
                    "Error");
}

// The rows as "label=value" with a "!" for a locked field.
std::vector<std::string> Rows(const TChngCnctDlg& f) {
  std::vector<std::string> out;
  for (const ConnectionRow& row : f.rows) {
    out.push_back(row.label + "=" + row.destination.text + (row.destination.read_only ? "!" : ""));
  }
  return out;
}

class ConnectionEditorTest : public EditorTest {
 protected:
  // Opens the window before each test. This writes no trace, so the first lines a test takes come
  // from its own click.
  void SetUp() override { editor.FormShow(); }

  TConnectMenu editor{ctx};
};

// With both words and locations missing, only the words are reported, so that check comes first.
// One noun is enough to reach the check for locations.
TEST_F(ConnectionEditorTest, ModifyNeedsWordsAndLocations) {
  script.Box(
      InfoBox("There are no words in this game yet!\n\n\rConnections cannot be defined "
              "until the game has vocabulary.",
              "Notice"));
  editor.ChngCnctClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  Modify Connections clicked", "    No words in database",
                                        "  Return to menu", ""));
  AddWord("NORTH", kNoun, 1);
  script.Box(InfoBox("There are no locations in this game yet!", "Notice"));
  editor.ChngCnctClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  Modify Connections clicked",
                                        "    No locations in database", "  Return to menu", ""));
}

// Row i belongs to the noun with value i + 1. The exits in slots 3 to 14 have no noun, so their
// rows show 0 and are locked, and OK then writes those zeros over the stored 6 and 4s.
TEST_F(ConnectionEditorTest, OnlyRowsWithANounAreEditableAndOkClearsTheRest) {
  AddWord("NORTH", kNoun, 1);
  AddWord("SOUTH", kNoun, 2);
  AddWord("GO", kVerb, 3);  // not a noun: row 3 stays dead
  AddLocation(4, "Hall", {4, 5, 6, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4});
  AddLocation(5, "Yard");
  TypeNumber("4");
  script.Dialog<TChngCnctDlg>([](TChngCnctDlg& f) {
    EXPECT_EQ(f.caption, "Change Connections");
    EXPECT_EQ(f.location_number, "4");
    std::vector<std::string> expected = {"NORTH=4", "SOUTH=5"};
    // Fills the rows after the first two with the locked form, up to kExitCount.
    expected.resize(kExitCount, "(nothing)=0!");
    EXPECT_EQ(Rows(f), expected);
    f.rows[0].destination.text = "5";
    return Answer::kOk;
  });
  editor.ChngCnctClick();
  EXPECT_EQ(project.locations.At(0).Exits, (std::array<Id, 14>{5, 5}));
  EXPECT_THAT(trace.Take(),
              ElementsAre("  Modify Connections clicked", "    Got location number from user",
                          "      Valid location number", "    Extract location's exits",
                          "    Extract corresponding vocab", "Set-up dialog box",
                          "    Verify dialog box contents", "    Insert location into list",
                          "  Return to menu", ""));
}

// NORTH and N both have value 1 and the one added later gives the label. Value 14 maps to index
// 13, the last slot, so this also covers the upper end of the range.
TEST_F(ConnectionEditorTest, TheLastSynonymLabelsTheRowAndSlotFourteenCanBeSet) {
  AddWord("NORTH", kNoun, 1);
  AddWord("N", kNoun, 1);
  AddWord("UP", kNoun, 14);
  AddLocation(1);
  AddLocation(2);
  TypeNumber("1");
  script.Dialog<TChngCnctDlg>([](TChngCnctDlg& f) {
    EXPECT_EQ(f.rows[0].label, "N");
    EXPECT_EQ(f.rows[13].label, "UP");
    f.rows[13].destination.text = "2";
    return Answer::kOk;
  });
  editor.ChngCnctClick();
  EXPECT_EQ(project.locations.At(0).Exits[13], 2);
}

// 99 names no location, and 70000 must be refused before it is narrowed, since 70000 - 65536 =
// 4464 is a location here. Each refused row becomes 0 and the check goes on, so SOUTH still gets
// 5.
TEST_F(ConnectionEditorTest, EachRefusedDestinationIsToldAndTheRowsAfterItStillCount) {
  AddWord("NORTH", kNoun, 1);
  AddWord("SOUTH", kNoun, 2);
  AddWord("EAST", kNoun, 3);
  AddWord("WEST", kNoun, 4);
  AddWord("UP", kNoun, 5);
  AddLocation(5);
  AddLocation(9, "Hall", {0, 0, 0, 0, 5});
  AddLocation(4464);  // what 70000 would become if cut to 16 bits
  TypeNumber("9");
  script.Dialog<TChngCnctDlg>([](TChngCnctDlg& f) {
    f.rows[0].destination.text = "99";
    f.rows[1].destination.text = "5";
    f.rows[2].destination.text = "70000";
    f.rows[3].destination.text = "north";  // no number: counts as 0
    // The last two rows both come out as 0, which means nowhere and needs no location, so neither
    // brings a box. The 0 for UP clears the 5 stored there.
    f.rows[4].destination.text = "0";
    return Answer::kOk;
  });
  script.Box(Refused("NORTH"));
  script.Box(Refused("EAST"));
  editor.ChngCnctClick();
  EXPECT_EQ(project.locations.At(1).Exits, (std::array<Id, 14>{0, 5}));
}

// Covers leaving at the number prompt, leaving at the rows after an edit, and a number with no
// location. The edit to 0 must not reach the stored exit, which stays 1.
TEST_F(ConnectionEditorTest, CancelOrAWrongNumberChangesNothing) {
  AddWord("NORTH", kNoun, 1);
  AddLocation(1, "Hall", {1});
  TypeNumber("1", Answer::kCancel);
  editor.ChngCnctClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  Modify Connections clicked", "  Return to menu", ""));

  TypeNumber("1");
  script.Dialog<TChngCnctDlg>([](TChngCnctDlg& f) {
    f.rows[0].destination.text = "0";
    return Answer::kCancel;
  });
  editor.ChngCnctClick();
  EXPECT_EQ(project.locations.At(0).Exits[0], 1);
  EXPECT_EQ(trace.Take().back(), "");

  TypeNumber("2");
  script.Box(kNoSuchLocation);
  editor.ChngCnctClick();
  EXPECT_THAT(trace.Take(),
              ElementsAre("  Modify Connections clicked", "    Got location number from user",
                          "      Invalid location number", "  Return to menu", ""));
}

// In this view the label follows the exit: 0 gives "(nothing)" even in slot 1, which has the noun
// NORTH, and an exit without a noun gives an empty label. All rows checked are locked, unlike when
// modifying.
TEST_F(ConnectionEditorTest, ViewWalksTheLocationsUntilCancelAndStartsCleanNextTime) {
  script.Box(InfoBox("There are no locations in the database", "View Connections"));
  editor.ViewCnctClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  View locations clicked", "    No locations in database",
                                        "  Return to menu", ""));

  AddWord("NORTH", kNoun, 1);
  AddLocation(1, "Hall", {2, 0, 3});  // slot 3 has no noun: an empty label
  AddLocation(2, "Yard", {0, 1});
  AddLocation(3, "Road");
  std::vector<std::string> seen;
  // The list is captured by reference to collect results across dialogs, but the answer by value,
  // because it is gone by the time the handler runs.
  const auto view = [&](Answer answer) {
    script.Dialog<TChngCnctDlg>([&seen, answer](TChngCnctDlg& f) {
      EXPECT_EQ(f.caption, "View Connections");
      const auto rows = Rows(f);
      seen.push_back(f.location_number + ": " + rows[0] + " " + rows[1] + " " + rows[2]);
      return answer;
    });
  };
  // OK moves on from location 1 to 2 and Cancel ends the walk there, so 3 is not reached. The next
  // click begins at 1 again, with no labels left over from location 2.
  view(Answer::kOk);
  view(Answer::kCancel);
  editor.ViewCnctClick();
  view(Answer::kCancel);
  editor.ViewCnctClick();
  EXPECT_THAT(seen, ElementsAre("1: NORTH=2! (nothing)=0! =3!", "2: (nothing)=0! =1! (nothing)=0!",
                                "1: NORTH=2! (nothing)=0! =3!"));
  EXPECT_THAT(trace.Take(), ElementsAre("  View locations clicked", "    Show locations",
                                        "  Return to menu", "", "  View locations clicked",
                                        "    Show locations", "  Return to menu", ""));
}

// Leaving writes its line without the indent of the other steps, followed by the same blank line
// that closes them.
TEST_F(ConnectionEditorTest, ExitTracesItsReturn) {
  editor.ExitBtnClick();
  EXPECT_THAT(trace.Take(), ElementsAre("Return to Main Menu", ""));
}

}  // namespace
}  // namespace fw
