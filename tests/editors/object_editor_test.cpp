// Sessions with the objects editor: the object dialog read back with its checks of the starting
// location, noun and adjective, and the new, modify, delete and view walks.
#include "editors/object_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "database/condacts.h"
#include "editors/editor_fixture.h"

namespace fw {
namespace {

using testing::EditorTest;
using ::testing::ElementsAre;

// Drives the object dialog by script: a test queues the boxes, beeps and dialogs it expects, in
// order, then calls a click handler of the editor and reads the stored objects back from the
// project. The queue must be filled before the click, since anything shown while it is empty or
// out of turn fails the test. A dialog step types into the form and answers a button; on OK the
// form's own handler runs, and if it refuses, the same form goes to the next queued step.
const MessageBox kCreated = InfoBox("Object Created", "Success");
const MessageBox kModified = InfoBox("Object Modified", "Success");
// The line break here is \n\r, while the two word notices use \r\n; boxes are compared by their
// exact text, so that order must stay.
const MessageBox kNoSuchStart = InfoBox(
    "The location specified as Starting Location for this object\n\rdoes not exist.  It has "
    "been set to (not created).",
    "Notice");
const MessageBox kNotANoun =
    InfoBox("Word entered in noun box is not a noun!\r\nIt has been set to (none)", "Notice");
const MessageBox kNotAnAdjective = InfoBox(
    "Word entered in adjective box is not an adjective!\r\nIt has been set to (none)", "Notice");

class ObjectEditorTest : public EditorTest {
 protected:
  // One word of each type, so that a word can be known and still be wrong for its box: GET is in
  // the vocabulary but is refused as a noun. Location 7 is the starting place that exists; the
  // tests type 8 and 9 for ones that do not.
  void SetUp() override {
    AddWord("LAMP", kNoun, 20);
    AddWord("BRASS", kAdjective, 3);
    AddWord("GET", kVerb, 5);
    AddLocation(7);
  }
  // Queues one object dialog. Both arguments are copied into the step because it runs later, when
  // the editor shows the form, after Fill has returned.
  void Fill(std::function<void(TNewObjDlg&)> typing, Answer answer = Answer::kOk) {
    script.Dialog<TNewObjDlg>([typing, answer](TNewObjDlg& f) {
      typing(f);
      return answer;
    });
  }
  std::vector<Id> Numbers() const {
    std::vector<Id> out;
    for (const GameObject& o : project.objects.All()) out.push_back(o.Number);
    return out;
  }
  // Dereferences the lookup without a check, so the number must belong to a stored object; tests
  // that expect nothing stored compare ObjectCount instead.
  const GameObject& Object(Id number) const { return *project.objects.ObjectByNumber(number); }

  TObjectDlg editor{ctx};
};

// With 1, 2 and 4 taken the dialog offers the gap, 3, and the new object lands between 2 and 4
// instead of at the end.
TEST_F(ObjectEditorTest, NewObjectStartsFromAResetDialogAndStoresEveryField) {
  AddObject(1);
  AddObject(2);
  AddObject(4);
  script.Dialog<TNewObjDlg>([](TNewObjDlg& f) {
    EXPECT_EQ(f.caption, "New Object");
    EXPECT_EQ(f.object_number, "3");
    for (const TextField* t : {&f.short_name, &f.present, &f.noun, &f.adjective, &f.description})
      EXPECT_EQ(t->text, "");
    for (const NumberField* n : {&f.start_location, &f.weight, &f.value}) EXPECT_EQ(n->text, "0");
    f.short_name.text = "a brass lamp";
    f.present.text = "A brass lamp lies here.";
    f.start_location.text = "7";
    f.weight.text = "2";
    f.value.text = "70000";  // the spin field goes no higher than 65500
    f.noun.text = "LAMP";
    f.adjective.text = "BRASS";
    f.wearable.checked = true;
    return Answer::kOk;
  });
  script.Box(kCreated);
  editor.NewObjectClick();
  EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3, 4));
  const GameObject& lamp = Object(3);
  EXPECT_EQ(lamp.ShortName, "a brass lamp");
  EXPECT_EQ(lamp.Present, "A brass lamp lies here.");
  EXPECT_EQ(lamp.StartLoc, 7);
  // The current place is set along with the starting place, so a new object is already at 7.
  EXPECT_EQ(lamp.Location, 7);
  EXPECT_EQ(lamp.Noun, 20);
  EXPECT_EQ(lamp.Adjective, 3);
  EXPECT_EQ(lamp.Weight, 2);
  EXPECT_EQ(lamp.Value, 65500);
  EXPECT_TRUE(lamp.Wearable);
  EXPECT_FALSE(lamp.Container);
  EXPECT_EQ(lamp.Description, " ");  // an empty description is kept as one blank
}

TEST_F(ObjectEditorTest, StartingLocationsAreLookedUpExceptTheSpecialPlaces) {
  for (const char* start : {"0", "65510", "65511", "65512"}) {
    Fill([start](TNewObjDlg& f) { f.start_location.text = start; });
    // The created box is queued alone, so a notice about the location would meet the wrong step
    // and fail the test.
    script.Box(kCreated);
    editor.NewObjectClick();
  }
  Fill([](TNewObjDlg& f) { f.start_location.text = "8"; });
  script.Box(kNoSuchStart);  // no beep when creating
  script.Box(kCreated);
  editor.NewObjectClick();
  std::vector<Id> starts;
  for (const GameObject& o : project.objects.All()) starts.push_back(o.StartLoc);
  EXPECT_THAT(starts, ElementsAre(0, 65510, 65511, 65512, 0));

  // A text that is no number ends the action before anything is stored.
  Fill([](TNewObjDlg& f) { f.start_location.text = "far"; });
  script.Box(MessageBox{"'far' is not a valid integer value", "Error", Icon::kError, Buttons::kOk});
  editor.NewObjectClick();
  EXPECT_EQ(project.objects.ObjectCount(), 5u);
}

TEST_F(ObjectEditorTest, WordsOfTheWrongTypeOrNoWordAtAllAreSetToNone) {
  // The notices are listed in the order shown, noun before adjective, because the script takes one
  // box at a time from the front.
  struct Case {
    const char* noun;
    const char* adjective;
    std::vector<MessageBox> notices;
    Id stored_noun;
    Id stored_adjective;
  };
  // An empty box is stored as 0 without a notice, as in the first row. The comparison minds the
  // case: lamp is refused where LAMP gives 20. The two words are judged separately, so the fourth
  // row still stores BRASS as 3.
  const std::vector<Case> cases = {
      {"GET", "", {kNotANoun}, 0, 0},
      {"LANTERN", "LAMP", {kNotANoun, kNotAnAdjective}, 0, 0},
      {"(NONE)", "(NONE)", {kNotANoun, kNotAnAdjective}, 0, 0},  // only Modify reads it as none
      {"lamp", "BRASS", {kNotANoun}, 0, 3},
      {"LAMP", "GET", {kNotAnAdjective}, 20, 0},
  };
  // The collection starts empty and each pass creates one object, so the first free number runs
  // from 1 to 5 in step with the rows.
  Id number = 1;
  for (const Case& c : cases) {
    Fill([&c](TNewObjDlg& f) {
      f.noun.text = c.noun;
      f.adjective.text = c.adjective;
    });
    for (const MessageBox& box : c.notices) script.Box(box);
    script.Box(kCreated);
    editor.NewObjectClick();
    EXPECT_EQ(Object(number).Noun, c.stored_noun) << c.noun;
    EXPECT_EQ(Object(number).Adjective, c.stored_adjective) << c.adjective;
    ++number;
  }
}

// ODD is a noun in the vocabulary, so kNotANoun does not appear; its value 65535 leads to the
// other box instead, and the object is stored all the same with noun 0.
TEST_F(ObjectEditorTest, ANounWhoseValueCannotBeFoundIsAnError) {
  AddWord("ODD", kNoun, 65535);
  Fill([](TNewObjDlg& f) { f.noun.text = "ODD"; });
  script.Box(WarningBox("Noun not found - it has been set to (none)", "Error"));
  script.Box(kCreated);
  editor.NewObjectClick();
  EXPECT_EQ(Object(1).Noun, 0);
}

TEST_F(ObjectEditorTest, TextsTheFilesCannotHoldKeepTheDialogOpen) {
  Fill([](TNewObjDlg& f) { f.short_name.text = "a \xE2\x98\x83"; });
  script.Box(WarningBox("Short Name: The character U+2603 cannot be stored in the project files.",
                        "Error"));
  Fill([](TNewObjDlg& f) {
    EXPECT_EQ(f.short_name.text, "a \xE2\x98\x83");  // still there to correct
    // The name has to be mended first, or its box would come up again in place of the
    // description's. The 32001 characters below are one over the limit.
    f.short_name.text = "a snowman";
    f.description.text = std::string(32001, 'x');
  });
  script.Box(WarningBox(
      "Description: The text is longer than the 32000 characters the field holds.", "Error"));
  // Cancel does not run the OK handler, so this acceptable text is dropped and nothing is stored.
  Fill([](TNewObjDlg& f) { f.description.text = "Cold."; }, Answer::kCancel);
  editor.NewObjectClick();
  EXPECT_EQ(project.objects.ObjectCount(), 0u);
}

TEST_F(ObjectEditorTest, WordFieldsRefuseACharacterTheFilesCannotHold) {
  Fill([](TNewObjDlg& f) { f.noun.text = "\xF0\x9F\x90\x89"; });  // a dragon, U+1F409
  script.Box(
      WarningBox("Noun: The character U+1F409 cannot be stored in the project files.", "Error"));
  Fill([](TNewObjDlg& f) {
    // A character that cannot be stored keeps the dialog open, unlike an unknown word, which is
    // just set to none. The noun is cleared so that the check can go on to the adjective.
    f.noun.text.clear();
    f.adjective.text = "RED\xF0\x9F\x90\x89";
  });
  script.Box(WarningBox("Adjective: The character U+1F409 cannot be stored in the project files.",
                        "Error"));
  Fill([](TNewObjDlg&) {}, Answer::kCancel);
  editor.NewObjectClick();
  EXPECT_EQ(project.objects.ObjectCount(), 0u);
}

TEST_F(ObjectEditorTest, EveryNumberTakenIsRefusedByTheCollection) {
  for (Id n = 1; n <= kMaxRecords; ++n) AddObject(n);
  // The dialog still opens when no number is free and shows 65535; the refusal comes after OK and
  // ends the action, so no second dialog is queued.
  script.Dialog<TNewObjDlg>([](TNewObjDlg& f) {
    EXPECT_EQ(f.object_number, "65535");
    return Answer::kOk;
  });
  script.Box(WarningBox("There are already 65500 Objects in the game", "Create Object Failed"));
  editor.NewObjectClick();
}

TEST_F(ObjectEditorTest, ModifyShowsTheObjectAndKeepsItsNumberAndPlace) {
  GameObject& box = AddObject(2, "a box");
  box.Container = true;
  box.Adjective = 3;
  box.StartLoc = 7;
  AddObject(5, "a key");
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Enter Object Number");
    EXPECT_EQ(f.prompt, "Enter the number of the object you wish to change.");
    f.number.text = "2";
    return Answer::kOk;
  });
  script.Dialog<TNewObjDlg>([](TNewObjDlg& f) {
    EXPECT_EQ(f.caption, "View Objects");
    EXPECT_EQ(f.object_number, "2");
    EXPECT_EQ(f.short_name.text, "a box");
    EXPECT_EQ(f.noun.text, "(NONE)");
    EXPECT_EQ(f.adjective.text, "BRASS");
    EXPECT_EQ(f.start_location.text, "7");
    EXPECT_TRUE(f.container.checked);
    f.short_name.text = "a brass box";
    return Answer::kOk;
  });
  script.Box(kModified);
  editor.ChngObjectClick();
  EXPECT_THAT(Numbers(), ElementsAre(2, 5));
  EXPECT_EQ(Object(2).ShortName, "a brass box");
  EXPECT_EQ(Object(2).Noun, 0);  // "(NONE)" untouched: no notice
  EXPECT_EQ(Object(2).Adjective, 3);
  EXPECT_TRUE(Object(2).Container);
}

TEST_F(ObjectEditorTest, ModifyBeepsBeforeTheStartingLocationNotice) {
  AddObject(1);
  TypeNumber("1");
  Fill([](TNewObjDlg& f) { f.start_location.text = "9"; });
  // Beep and box share one queue, so the beep is required before the notice and not just somewhere
  // in the action.
  script.ExpectBeep();
  script.Box(kNoSuchStart);
  script.Box(kModified);
  editor.ChngObjectClick();
  EXPECT_EQ(Object(1).StartLoc, 0);
}

TEST_F(ObjectEditorTest, ModifyEndsWithoutChangeOnCancelOrAMissingObject) {
  AddObject(1, "a key");
  // Three ways out: there is no object 3, so the object dialog never opens; Cancel in the object
  // dialog drops the typed name; and Cancel in the number dialog stops before the object is shown.
  TypeNumber("3");
  script.Box(WarningBox("There is no object with that number", "Error"));
  editor.ChngObjectClick();
  TypeNumber("1");
  Fill([](TNewObjDlg& f) { f.short_name.text = "a lock"; }, Answer::kCancel);
  editor.ChngObjectClick();
  TypeNumber("1", Answer::kCancel);
  editor.ChngObjectClick();
  EXPECT_EQ(Object(1).ShortName, "a key");
}

TEST_F(ObjectEditorTest, DeleteAsksOnlyForConfirmation) {
  script.Box(WarningBox("There are no objects in the database.", "Error"));
  editor.DelObjectClick();

  AddObject(2);
  AddObject(3);
  // An entry that refers to object 2, the one deleted below. No box mentions the reference, and
  // its Data1 still holds 2 at the end.
  project.tables.AddTable(MGameTable{{MGameTableEntry{{{CodeOf("GET"), 2, 0}}, 0, 0}}, 3});
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Enter Object Number");
    EXPECT_EQ(f.prompt, "Enter number of object to delete:");
    f.number.text = "4";
    return Answer::kOk;
  });
  script.Box(PlainBox("There is no object with that number", "Error"));
  editor.DelObjectClick();
  const MessageBox confirm =
      QuestionBox("Are you sure you want to delete this object?", "Object 2", Buttons::kOkCancel);
  TypeNumber("2");
  script.Box(confirm, Answer::kCancel);
  editor.DelObjectClick();
  TypeNumber("2");
  script.Box(confirm, Answer::kOk);
  editor.DelObjectClick();
  EXPECT_THAT(Numbers(), ElementsAre(3));
  EXPECT_EQ(project.tables.Tables[0].Table[0].TableEntry[0].Data1, 2);
}

TEST_F(ObjectEditorTest, ViewShowsEachObjectLockedUntilCancel) {
  script.Box(InfoBox("There are no objects in the database", "View Objects"));
  editor.ViewObjsClick();

  AddObject(1, "a box").Container = true;
  AddObject(2, "a key").Noun = 99;  // a value no word has shows an empty field
  AddObject(3, "a coin");
  std::vector<std::string> seen;
  // Three objects but two dialogs: OK moves on to the next object and Cancel ends the walk, so the
  // coin is never shown.
  for (Answer answer : {Answer::kOk, Answer::kCancel}) {
    // The answer is copied because the steps run after this loop has ended; seen is still alive
    // during the click, so a reference to it will do.
    script.Dialog<TNewObjDlg>([&seen, answer](TNewObjDlg& f) {
      EXPECT_EQ(f.caption, "View Objects");
      EXPECT_TRUE(f.short_name.read_only && f.present.read_only && f.description.read_only);
      EXPECT_TRUE(f.start_location.read_only && f.weight.read_only && f.value.read_only);
      EXPECT_FALSE(f.noun.enabled || f.adjective.enabled || f.container.enabled ||
                   f.wearable.enabled || f.invisible.enabled);
      seen.push_back(f.short_name.text + (f.container.checked ? " [container]" : "") + " noun '" +
                     f.noun.text + "'");
      return answer;
    });
  }
  editor.ViewObjsClick();
  EXPECT_THAT(seen, ElementsAre("a box [container] noun '(NONE)'", "a key noun ''"));

  // The next dialog is editable again.
  Fill(
      [](TNewObjDlg& f) {
        EXPECT_FALSE(f.short_name.read_only);
        EXPECT_TRUE(f.noun.enabled && f.container.enabled);
      },
      Answer::kCancel);
  editor.NewObjectClick();
}

}  // namespace
}  // namespace fw
