// Sessions with the locations editor and the two dialogs it lends to the other editors.
#include "editors/location_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/editor_fixture.h"

namespace fw {
namespace {

using testing::EditorTest;
using ::testing::ElementsAre;

// Drives the locations editor through whole user sessions without a screen. Each test queues the
// dialogs and boxes it expects, with their answers, then calls a click handler, which uses them up
// in that order; the fixture's TearDown checks that none is left over. Afterwards the tests look
// at the project's locations and objects, and often at the shared text dialog, which has to be
// handed back clean because other editors use the same one. The boxes below are those that several
// steps expect.
const MessageBox kNoSuchLocation = WarningBox("There is no location with that number", "Error");
const MessageBox kAskStartingLocations = QuestionBox(
    "The location you are about to delete is used by one or more\n\rof the objects in the "
    "database as their starting location.\n\rTo delete the location, the objects' starting "
    "locations\n\rhave to be set to (nowhere) first.\n\n\n\rDo you wish to do this?",
    "Question");
const MessageBox kStartingLocationsReset = InfoBox(
    "The starting location for any object which used\n\rthe location specified has been reset",
    "Information");
const MessageBox kAskLinks = QuestionBox(
    "The location you are about to delete is used by one or more\n\rof the other locations in "
    "the database - a link exists between them\n\rin the connections table.  To delete this "
    "location, the links have to\n\rbe broken first.\n\n\n\rDo you wish to delete the links?",
    "Question");
const MessageBox kLinksBroken =
    InfoBox("Likns from other locations to this one have been deleted", "Information");

// The title repeats the number as typed, so "12" gives "Location 12". The buttons are OK and
// Cancel, unlike the two questions above, which the tests answer with Yes or No.
MessageBox Confirm(const std::string& typed) {
  return QuestionBox("Are you sure you want to delete this location?", "Location " + typed,
                     Buttons::kOkCancel);
}

class LocationEditorTest : public EditorTest {
 protected:
  // The text dialog, answered with this text typed.
  void TypeText(std::string text, Answer answer = Answer::kOk) {
    // The values are captured by copy because the handler runs later, when the editor opens the
    // dialog, and by then TypeText has returned.
    script.Dialog<TChangeLocDlg>([text, answer](TChangeLocDlg& f) {
      f.memo.text = text;
      return answer;
    });
  }
  // Keeps the order of the collection, so a comparison with ElementsAre checks the sorting as well
  // as the numbers.
  std::vector<Id> Numbers() const {
    std::vector<Id> out;
    for (const MGameLocation& l : project.locations.All()) out.push_back(l.number);
    return out;
  }
  // Checks what an editor changes in the shared text dialog: the text, the lock used for viewing
  // and the label. Anything left behind would show up in the next editor's session.
  void ExpectTextDialogLeftClean() const {
    EXPECT_EQ(shared.text.memo.text, "");
    EXPECT_FALSE(shared.text.memo.read_only);
    EXPECT_EQ(shared.text.label, "Location:");
  }

  TLocationDlg editor{ctx};
};

// With 1, 2 and 4 taken, the gap at 3 is offered and the new location is inserted between 2 and 4
// instead of being appended.
TEST_F(LocationEditorTest, NewLocationTakesTheLowestFreeNumberAndKeepsTheOrder) {
  AddLocation(1);
  AddLocation(2);
  AddLocation(4);
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.caption, "Add Location");
    EXPECT_EQ(f.label, "Location:");
    EXPECT_EQ(f.location_number, "3");
    EXPECT_EQ(f.memo.text, "");
    f.memo.text = "A dark cellar.\r\nIt smells.";
    return Answer::kOk;
  });
  editor.NewLocClick();
  EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3, 4));
  EXPECT_EQ(project.locations.At(2).text, "A dark cellar.\r\nIt smells.");
  EXPECT_EQ(project.locations.At(2).Exits, (std::array<Id, 14>{}));
  ExpectTextDialogLeftClean();

  // RemoveAt takes a position, not a number: position 0 holds location 1, so 1 becomes the lowest
  // free number again.
  project.locations.RemoveAt(0);
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.location_number, "1");
    f.memo.text = "Hall";
    return Answer::kOk;
  });
  editor.NewLocClick();
  EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3, 4));
}

// An empty text ends the action after the warning and the dialog does not come back, so one dialog
// is scripted for each click. A cancelled text is dropped without a box.
TEST_F(LocationEditorTest, NewLocationRefusesAnEmptyTextAndCancelAddsNothing) {
  TypeText("");
  script.Box(WarningBox("Location Text is zero bytes long.  Location not created.", "Locations"));
  editor.NewLocClick();
  TypeText("Typed, then cancelled", Answer::kCancel);
  editor.NewLocClick();
  EXPECT_EQ(project.locations.Count(), 0u);
  ExpectTextDialogLeftClean();
}

// A single click uses up all three dialogs: after each refusal the editor shows the dialog again,
// until the text can be stored.
TEST_F(LocationEditorTest, TextsTheFilesCannotHoldAreRefusedUntilCorrected) {
  TypeText("Caf\xC3\xA9 \xE2\x82\xAC and \xE2\x98\x83");  // é and € fit, the snowman does not
  script.Box(WarningBox("The character U+2603 cannot be stored in the project files.", "Error"));
  // One character over the limit of 32000.
  TypeText(std::string(32001, 'x'));
  script.Box(WarningBox("The text is longer than the 32000 characters the field holds.", "Error"));
  TypeText("Caf\xC3\xA9 \xE2\x82\xAC");
  editor.NewLocClick();
  ASSERT_EQ(project.locations.Count(), 1u);
  // The stored text has one byte for each character: the two bytes of é become E9 and the three
  // bytes of € become 80.
  EXPECT_EQ(project.locations.At(0).text, "Caf\xE9 \x80");
}

TEST_F(LocationEditorTest, AllNumbersTakenIsToldWithoutShowingTheDialog) {
  // Fills the numbers without a gap, since a single free one would be offered and the dialog would
  // open.
  for (Id n = 1; n <= kMaxRecords; ++n) AddLocation(n);
  script.Box(WarningBox("There are already 65500 locations in the game.  Location not created.",
                        "Locations"));
  editor.NewLocClick();
  EXPECT_EQ(project.locations.Count(), kMaxNumber);
}

// Modify accepts the empty text that New refuses. "05" finds location 5 because the search goes by
// the value, while the dialog shows the text as it was typed.
TEST_F(LocationEditorTest, ModifyChangesOnlyTheTextAndAcceptsAnEmptyOne) {
  AddLocation(5, "Old text", {7});
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Enter Location number");
    EXPECT_EQ(f.prompt, "Enter the number of the location you wish to change.");
    EXPECT_EQ(f.number.text, "1");  // the first showing
    f.number.text = "05";
    return Answer::kOk;
  });
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.caption, "Modify Location Text");
    EXPECT_EQ(f.location_number, "05");  // as typed
    EXPECT_EQ(f.memo.text, "Old text");
    f.memo.text = "";
    return Answer::kOk;
  });
  editor.ChngLocClick();
  EXPECT_EQ(project.locations.At(0).text, "");
  // The exit set up in the first slot has to survive, which shows that the record is changed in
  // place and not replaced by a fresh one.
  EXPECT_EQ(project.locations.At(0).Exits[0], 7);
  ExpectTextDialogLeftClean();

  // The number dialog still holds what was typed; Cancel in the text dialog changes nothing.
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.number.text, "05");
    return Answer::kOk;
  });
  TypeText("Not kept", Answer::kCancel);
  editor.ChngLocClick();
  EXPECT_EQ(project.locations.At(0).text, "");

  // A new location after a modification starts from an empty field.
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.memo.text, "");
    return Answer::kCancel;
  });
  editor.NewLocClick();
}

TEST_F(LocationEditorTest, ModifyAndDeleteRefuseNumbersThatAreNoLocation) {
  AddLocation(5);
  // None of these is location 5. 70000 is a well-formed number, so it gets the same box as 4 and
  // not the error for text that is no integer.
  for (const char* typed : {"4", "0", "70000"}) {
    TypeNumber(typed);
    script.Box(kNoSuchLocation);
    editor.ChngLocClick();
    TypeNumber(typed);
    script.Box(kNoSuchLocation);
    editor.DelLocClick();
  }
  // Text that is no whole number ends the action through the general error report.
  TypeNumber("five");
  script.Box(
      MessageBox{"'five' is not a valid integer value", "Error", Icon::kError, Buttons::kOk});
  editor.ChngLocClick();
  // Cancel ends the action without a complaint about the empty text, so no box is scripted.
  TypeNumber("", Answer::kCancel);
  editor.DelLocClick();
  EXPECT_THAT(Numbers(), ElementsAre(5));
}

// The check for an empty database comes before the number dialog, so the warning is the only thing
// scripted.
TEST_F(LocationEditorTest, DeleteWithNoLocationsAsksNothing) {
  script.Box(WarningBox("There are no locations in the database", "Error"));
  editor.DelLocClick();
}

// Deletion runs in stages: clear the starting locations, clear the links, then confirm. Each stage
// takes effect at once, so cancelling the last one keeps location 12 but not the references to it.
// Objects 1 and 3 lose their start, object 2 keeps 1, and the exit from 12 to 1 stays.
TEST_F(LocationEditorTest, ClearedReferencesStayWhenTheFinalConfirmationIsCancelled) {
  AddLocation(1, "Hall", {12});
  AddLocation(12, "Yard", {12, 1});
  // The exit to 12 sits in the third slot, so the search has to look past the empty ones before
  // it.
  AddLocation(20, "Road", {0, 0, 12});
  AddObject(1).StartLoc = 12;
  AddObject(2).StartLoc = 1;
  AddObject(3).StartLoc = 12;
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Enter Location Number");
    EXPECT_EQ(f.prompt, "Enter number of location to delete:");
    f.number.text = "12";
    return Answer::kOk;
  });
  script.Box(kAskStartingLocations, Answer::kYes);
  script.Box(kStartingLocationsReset);
  script.Box(kAskLinks, Answer::kYes);
  script.Box(kLinksBroken);
  script.Box(Confirm("12"), Answer::kCancel);
  editor.DelLocClick();
  EXPECT_THAT(Numbers(), ElementsAre(1, 12, 20));
  EXPECT_EQ(project.objects.ObjectByNumber(1)->StartLoc, 0);
  EXPECT_EQ(project.objects.ObjectByNumber(2)->StartLoc, 1);
  EXPECT_EQ(project.objects.ObjectByNumber(3)->StartLoc, 0);
  EXPECT_EQ(project.locations.At(0).Exits[0], 0);
  EXPECT_EQ(project.locations.At(1).Exits[0], 0);  // its exit to itself too
  EXPECT_EQ(project.locations.At(1).Exits[1], 1);
  EXPECT_EQ(project.locations.At(2).Exits[2], 0);

  // Nothing left to clear: only the confirmation, and OK deletes.
  TypeNumber("12");
  script.Box(Confirm("12"), Answer::kOk);
  editor.DelLocClick();
  EXPECT_THAT(Numbers(), ElementsAre(1, 20));
}

// The first attempt stops at the first question and nothing changes. The second passes that stage
// and stops at the links, so the object's start is already 0 while the exit from 1 to 2 is still
// there.
TEST_F(LocationEditorTest, RefusingAStageStopsTheDeletionThere) {
  AddLocation(1, "Hall", {2});
  AddLocation(2, "Yard");
  AddObject(1).StartLoc = 2;
  TypeNumber("2");
  script.Box(kAskStartingLocations, Answer::kNo);
  editor.DelLocClick();
  TypeNumber("2");
  script.Box(kAskStartingLocations, Answer::kYes);
  script.Box(kStartingLocationsReset);
  script.Box(kAskLinks, Answer::kNo);
  editor.DelLocClick();
  EXPECT_THAT(Numbers(), ElementsAre(1, 2));
  EXPECT_EQ(project.objects.ObjectByNumber(1)->StartLoc, 0);
  EXPECT_EQ(project.locations.At(0).Exits[0], 2);
}

// Only exits from other locations raise the links question, so location 3 goes straight to the
// confirmation. When other locations do link to the deleted one, its own exits to itself are
// cleared along with theirs.
TEST_F(LocationEditorTest, AnExitToItselfAloneAsksNoLinksQuestion) {
  AddLocation(3, "Maze", {3, 3});
  AddLocation(4, "Exit");
  TypeNumber("3");
  script.Box(Confirm("3"), Answer::kOk);
  editor.DelLocClick();
  EXPECT_THAT(Numbers(), ElementsAre(4));
}

TEST_F(LocationEditorTest, ViewShowsEveryLocationReadOnlyEvenAfterCancel) {
  script.Box(InfoBox("There are no locations in this game yet!", "View Locations"));
  editor.ViewLocsClick();

  AddLocation(1, "Hall");
  AddLocation(2, "Yard");
  AddLocation(3, "Road");
  std::vector<std::string> seen;
  // Cancel comes first to show that it does not end the walk: all three locations are still shown.
  for (Answer answer : {Answer::kCancel, Answer::kOk, Answer::kCancel}) {
    script.Dialog<TChangeLocDlg>([&seen, answer](TChangeLocDlg& f) {
      EXPECT_EQ(f.caption, "View Locations");
      EXPECT_TRUE(f.memo.read_only);
      seen.push_back(f.location_number + " " + f.memo.text);
      // Writes past the read-only flag, to show that the editor does not take the text back from
      // the form when viewing.
      f.memo.text = "typed into a read-only field";
      return answer;
    });
  }
  editor.ViewLocsClick();
  EXPECT_THAT(seen, ElementsAre("1 Hall", "2 Yard", "3 Road"));
  EXPECT_EQ(project.locations.At(0).text, "Hall");
  ExpectTextDialogLeftClean();
}

}  // namespace
}  // namespace fw
