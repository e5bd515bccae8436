// The objects editor on screen: an object added and modified through the object dialog, with
// the notices for a starting location that does not exist, the read-only walk, and the files
// the project saves afterwards.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <string>

#include "database/bytes.h"
#include "editors/windows/editor_window_fixture.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/t_object_dlg.h"

namespace fw {
namespace {

using testing::Bytes;
using testing::Le;
using testing::Press;

// Both the add and the modify bring up this same text, so it is compared twice below.
constexpr char kNoSuchStart[] =
    "The location specified as Starting Location for this object\ndoes not exist.  It has been "
    "set to (not created).";

// Project.Obj's record of one object whose number, adjective, value and flags are 0 but
// for the ones given.
std::string ObjectRecord(Id number, const std::string& name, const std::string& present, Id start,
                         Id noun, Id adjective, Id weight, Id value,
                         std::initializer_list<int> flags, const std::string& description) {
  // Name and present text each end in 0x1A, the flags take one byte each, and the description
  // comes after its own length and before a zero byte. The length leaves out that zero:
  // "Shiny.\r\nOld." counts 12.
  std::string out = Le(number) + name + Bytes({0x1A}) + present + Bytes({0x1A});
  for (Id v : {start, noun, adjective, weight, value}) out += Le(v);
  for (int f : flags) out += static_cast<char>(f);
  return out + Le(static_cast<Id>(description.size())) + description + Bytes({0});
}

// Gives each test a small vocabulary and a single location to refer to, and wraps the opening and
// leaving of the objects window so that a test only works inside it.
class ObjectWindowsTest : public testing::EditorWindowTest {
 protected:
  void SetUp() override {
    // The dialogs show words while the project stores their values: LAMP stands for noun 20 and
    // BRASS for adjective 3.
    project.vocabulary.Append(MGameVocab{"LAMP", kNoun, 20});
    project.vocabulary.Append(MGameVocab{"BRASS", kAdjective, 3});
    project.vocabulary.Append(MGameVocab{"GET", kVerb, 5});
    // Location 7 is the only one, so the starting locations 8 and 9 typed later do not exist.
    project.locations.Append(MGameLocation{7, "A cellar", {}});
  }
  // Opens the window, lets `use` work in it, and leaves it with Exit.
  void InMenu(const Act& use) {
    // The act must leave the window open, as Exit is clicked after it returns. It also has to
    // queue its own dialogs before each click.
    InWindow<qt::TObjectDlgWindow>([&](QWidget* menu) {
      EXPECT_EQ(QApplication::focusWidget(), Find(menu, "NewObject"));
      use(menu);
      Click(menu, "ExitBtn");
    });
  }
  // Answers the number dialog with its OK button. The typed text is copied into the act, which
  // runs later.
  static Act Number(const QString& typed) {
    return [typed](QWidget* w) {
      EXPECT_EQ(w->objectName(), "TEnterNumberDlg");
      Type(w, "SpinEdit1", typed);
      Press(w, "OK");
    };
  }
};

// Two rounds on one object: a bad starting location is reported and replaced by 0, yet the rest of
// the input is still saved. The second round opens on the result of the first, so it also checks
// what the add really stored.
TEST_F(ObjectWindowsTest, AddAndModifyAnObjectWithAStartingLocationThatDoesNotExist) {
  InMenu([&](QWidget* menu) {
    InTurn({[](QWidget* w) {
              EXPECT_EQ(w->objectName(), "TNewObjDlg");
              EXPECT_EQ(w->windowTitle(), "New Object");
              EXPECT_EQ(TextOf(w, "ObjNumber"), "1");
              EXPECT_EQ(QApplication::focusWidget(), Find(w, "ShortName"));
              Type(w, "ShortName", "a brass lamp");
              Type(w, "ObjPresent", "A brass lamp lies here.");
              QTest::keyClick(w, Qt::Key_L, Qt::AltModifier);  // Starting &Location
              EXPECT_EQ(QApplication::focusWidget(), Find(w, "StartLoc"));
              Type(w, "StartLoc", "8");
              Type(w, "WeightBox", "2");
              Type(w, "ValueBox", "15");
              Type(w, "NounBox", "lamp");
              Type(w, "AdjectiveBox", "brass");
              EXPECT_EQ(TextOf(w, "NounBox"), "LAMP");         // capitals as typed
              QTest::keyClick(w, Qt::Key_R, Qt::AltModifier);  // Wea&rable
              // Space goes to the widget that Alt+R brought into focus, so the access key is
              // tested as well. The box must end up ticked, as the second dialog and the saved
              // flags confirm.
              QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
              Type(w, "Memo1", "Shiny.");
              // This Return breaks the line inside the memo; it does not press OK.
              QTest::keyClick(Find(w, "Memo1"), Qt::Key_Return);
              QTest::keyClicks(Find(w, "Memo1"), "Old.");
              Press(w, "OK");
            },
            Box("OK"), Box("OK")});
    Click(menu, "NewObject");

    InTurn({Number("1"),
            [](QWidget* w) {
              EXPECT_EQ(w->objectName(), "TNewObjDlg");
              EXPECT_EQ(w->windowTitle(), "View Objects");
              EXPECT_EQ(TextOf(w, "ShortName"), "a brass lamp");
              EXPECT_EQ(TextOf(w, "NounBox"), "LAMP");
              EXPECT_EQ(TextOf(w, "AdjectiveBox"), "BRASS");
              // The 8 typed in the first round was not kept: the dialog shows the 0 that the
              // notice announced.
              EXPECT_EQ(TextOf(w, "StartLoc"), "0");
              EXPECT_TRUE(Find<QCheckBox>(w, "Wearable")->isChecked());
              EXPECT_EQ(TextOf(w, "Memo1"), "Shiny.\nOld.");
              Type(w, "StartLoc", "9");
              // Clearing the word takes the adjective off the object, so its value goes from 3 to
              // 0 in the saved record.
              Type(w, "AdjectiveBox", "");
              Find<QCheckBox>(w, "Container")->click();
              Press(w, "OK");
            },
            Box("OK"), Box("OK")});
    Click(menu, "ChngObject");
  });
  // Each round shows two boxes, the notice first and the success message after it. The count is
  // asserted because the lines below index up to 3.
  ASSERT_EQ(boxes.size(), 4u);
  EXPECT_EQ(boxes[0].text, kNoSuchStart);
  EXPECT_EQ(boxes[0].caption, "Notice");
  EXPECT_EQ(boxes[0].icon, QMessageBox::Information);
  EXPECT_EQ(boxes[1].caption + ": " + boxes[1].text, "Success: Object Created");
  EXPECT_EQ(boxes[2].text, kNoSuchStart);
  EXPECT_EQ(boxes[3].caption + ": " + boxes[3].text, "Success: Object Modified");

  ASSERT_TRUE(project.Save(ProjectFile::kObjects));
  // Start is 0 after both bad entries, noun 20 is LAMP, adjective 0 is the cleared field, and
  // weight 2 and value 15 are unchanged from the first round.
  EXPECT_EQ(dir.Read("Project.Obj"), ObjectRecord(1, "a brass lamp", "A brass lamp lies here.", 0,
                                                  20, 0, 2, 15, {1, 1, 0}, "Shiny.\r\nOld."));
}

TEST_F(ObjectWindowsTest, ViewShowsEachObjectReadOnlyAndEscChangesNothing) {
  GameObject box;
  box.Number = 1;
  box.ShortName = "a box";
  box.Container = true;
  box.StartLoc = 7;
  box.Description = "Wooden.";
  ASSERT_EQ(project.objects.AddObject(box), 0);
  GameObject key;
  key.Number = 2;
  key.ShortName = "a key";
  key.Noun = 20;
  key.Description = " ";
  ASSERT_EQ(project.objects.AddObject(key), 0);
  ASSERT_TRUE(project.Save(ProjectFile::kObjects));
  // The bytes before any dialog opens. Comparing the whole file at the end covers every field,
  // including those no dialog check looks at.
  const std::string before = dir.Read("Project.Obj");

  // Builds the check for one object of the walk. Text fields and the number field are read-only,
  // while the word list and the check box are disabled altogether.
  const auto viewed = [](std::string name, bool container, std::string noun, bool esc) {
    return [=](QWidget* w) {
      EXPECT_EQ(w->windowTitle(), "View Objects");
      EXPECT_EQ(TextOf(w, "ShortName"), name);
      EXPECT_EQ(TextOf(w, "NounBox"), noun);
      EXPECT_TRUE(Find<QLineEdit>(w, "ShortName")->isReadOnly());
      EXPECT_TRUE(Find<QPlainTextEdit>(w, "Memo1")->isReadOnly());
      EXPECT_TRUE(Find<qt::NumberSpin>(w, "StartLoc")->isReadOnly());
      EXPECT_FALSE(Find(w, "NounBox")->isEnabled());
      EXPECT_FALSE(Find(w, "Container")->isEnabled());
      EXPECT_EQ(Find<QCheckBox>(w, "Container")->isChecked(), container);
      if (esc) {
        QTest::keyClick(w, Qt::Key_Escape);
      } else {
        Press(w, "OK");
      }
    };
  };
  InMenu([&](QWidget* menu) {
    // The box has no noun, a stored 0, which is shown as "(NONE)"; the key's 20 is shown as its
    // word. OK on the first leads on to the second, and Esc closes the last.
    InTurn({viewed("a box", true, "(NONE)", false), viewed("a key", false, "LAMP", true)});
    Click(menu, "ViewObjs");
    // New after a view starts from a clean, editable dialog; Esc leaves it.
    InTurn({[](QWidget* w) {
      EXPECT_EQ(TextOf(w, "ShortName"), "");
      // The same kind of dialog was just used for viewing, so locked fields or the last object's
      // name would show here if they were carried over.
      EXPECT_FALSE(Find<QLineEdit>(w, "ShortName")->isReadOnly());
      EXPECT_TRUE(Find(w, "Container")->isEnabled());
      Type(w, "ShortName", "a ghost");
      QTest::keyClick(w, Qt::Key_Escape);
    }});
    QTest::keyClick(menu, Qt::Key_Return);  // New Object is the default
    // The deletion is given up twice, first at the number and then at the confirmation, so only
    // the second attempt brings up a box.
    InTurn({[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }});
    Click(menu, "DelObject");
    InTurn({Number("2"), Box("Cancel")});
    Click(menu, "DelObject");
  });
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Object 2");
  EXPECT_EQ(boxes[0].text, "Are you sure you want to delete this object?");
  EXPECT_EQ(boxes[0].buttons, "OK|Cancel");
  ASSERT_TRUE(project.Save(ProjectFile::kObjects));
  // Nothing from the abandoned "a ghost" or from either deletion may reach the file.
  EXPECT_EQ(dir.Read("Project.Obj"), before);
}

}  // namespace
}  // namespace fw
