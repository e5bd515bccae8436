// The locations editor on screen, with the number and text dialogs that other editors borrow:
// locations created, changed, deleted and shown through the real widgets, and the file they
// are saved to.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QPlainTextEdit>

#include "database/bytes.h"
#include "editors/windows/editor_window_fixture.h"
#include "editors/windows/t_location_dlg.h"

namespace fw {
namespace {

using testing::Bytes;
using testing::EditorWindowTest;
using ::testing::ElementsAre;
using testing::Le;
using testing::Press;

// Seeds locations directly into the project, builds answers for the number dialog and spells out
// the bytes expected on disk. Each test hands its acts to InTurn before the click that opens the
// dialogs, because the dialogs are answered while that click is still running.
class LocationWindowsTest : public EditorWindowTest {
 protected:
  // Puts the location into the project without going through the widgets, so text is stored
  // exactly as given, line breaks included. An exit of 0 means no link; the other exits start at
  // zero.
  void AddLocation(Id number, std::string text, Id exit_1 = 0) {
    MGameLocation location{number, std::move(text), {}};
    location.Exits[0] = exit_1;
    project.locations.Append(std::move(location));
  }
  // The number dialog, answered with this text typed and Enter.
  static Act TypeNumber(QString number) {
    // The text is captured by value because the act runs after TypeNumber has returned.
    return [=](QWidget* d) {
      EXPECT_EQ(d->objectName(), "TEnterNumberDlg");
      Type(d, "SpinEdit1", number);
      QTest::keyClick(Find(d, "SpinEdit1"), Qt::Key_Return);
    };
  }
  // Numbers in the order the project holds them, so a test checks order as well as presence.
  std::vector<Id> Numbers() const {
    std::vector<Id> out;
    for (const MGameLocation& l : project.locations.All()) out.push_back(l.number);
    return out;
  }
  // One record of the saved file: the number, the text ended by 0x1A, then the first exit followed
  // by 26 zero bytes. Only the first exit can be set here, which matches what AddLocation can
  // seed.
  static std::string Record(Id number, const std::string& text, Id exit_1 = 0) {
    return Le(number) + text + Bytes({0x1A}) + Le(exit_1) + std::string(26, '\0');
  }
};

TEST_F(LocationWindowsTest, CreatesAndChangesLocationsAndTheFileHoldsThem) {
  InWindow<qt::TLocationDlgWindow>([&](QWidget* w) {
    EXPECT_EQ(QApplication::focusWidget(), Find(w, "NewLoc"));
    InTurn({[](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "Add Location");
      EXPECT_EQ(TextOf(d, "Label1"), "Location:");
      EXPECT_EQ(TextOf(d, "LocationNumber"), "1");
      EXPECT_EQ(QApplication::focusWidget(), Find(d, "Memo1"));
      QTest::keyClicks(Find(d, "Memo1"), "A cellar");
      QTest::keyClick(Find(d, "Memo1"), Qt::Key_Return);  // a line break, not OK
      QTest::keyClicks(Find(d, "Memo1"), "Dark");
      Press(d, "OK");
    }});
    QTest::keyClick(w, Qt::Key_Return);  // New Location is the default button
    InTurn({[](QWidget* d) {
      EXPECT_EQ(TextOf(d, "LocationNumber"), "2");
      EXPECT_EQ(TextOf(d, "Memo1"), "");
      Type(d, "Memo1", "Attic");
      Press(d, "OK");
    }});
    Click(w, "NewLoc");
    InTurn({[](QWidget* d) {
              EXPECT_EQ(d->windowTitle(), "Enter Location number");
              EXPECT_EQ(TextOf(d, "PromptLabel"),
                        "Enter the number of the location you wish to change.");
              EXPECT_EQ(QApplication::focusWidget(), Find(d, "SpinEdit1"));
              // The act is built and called on the spot, since the number dialog is already open
              // and its labels have just been checked.
              TypeNumber("2")(d);
            },
            [](QWidget* d) {
              EXPECT_EQ(d->windowTitle(), "Modify Location Text");
              EXPECT_EQ(TextOf(d, "LocationNumber"), "2");
              EXPECT_EQ(TextOf(d, "Memo1"), "Attic");
              Type(d, "Memo1", "Loft");
              Press(d, "OK");
            }});
    Click(w, "ChngLoc");
    // Each use starts from an empty field; Esc creates nothing.
    InTurn({[](QWidget* d) {
      EXPECT_EQ(TextOf(d, "LocationNumber"), "3");
      EXPECT_EQ(TextOf(d, "Memo1"), "");
      Type(d, "Memo1", "Garden");
      QTest::keyClick(d, Qt::Key_Escape);
    }});
    Click(w, "NewLoc");
    Click(w, "Exit");
  });
  // "Garden" was typed for number 3 but left with Esc, so the number was offered without being
  // used up.
  EXPECT_THAT(Numbers(), ElementsAre(1, 2));
  ASSERT_TRUE(project.Save(ProjectFile::kLocations));
  // Return in the memo adds one line break, which the file holds as the two bytes \r\n. Location 2
  // carries the modified text, not the "Attic" it was created with.
  EXPECT_EQ(dir.Read("Project.Loc"), Record(1, "A cellar\r\nDark") + Record(2, "Loft"));
}

// The number field is shared by the change and delete dialogs: the 9 typed for a change turns up
// in the delete dialog, and the 4x typed there turns up in the next change. Location 4 exists so
// that reading "4x" as 4 would lead on to deleting it instead of to the error.
TEST_F(LocationWindowsTest, TheNumberKeepsItsLastValueAndANonNumberIsReported) {
  AddLocation(4, "A hall");
  InWindow<qt::TLocationDlgWindow>([&](QWidget* w) {
    // No location 9 exists, so the text dialog must not open; a message box is the next thing to
    // answer.
    InTurn({TypeNumber("9"), Box("OK")});
    Click(w, "ChngLoc");
    InTurn({[](QWidget* d) {
              EXPECT_EQ(d->windowTitle(), "Enter Location Number");
              EXPECT_EQ(TextOf(d, "PromptLabel"), "Enter number of location to delete:");
              EXPECT_EQ(TextOf(d, "SpinEdit1"), "9");
              TypeNumber("4x")(d);
            },
            Box("OK")});
    Click(w, "DelLoc");
    InTurn({[](QWidget* d) {
      EXPECT_EQ(TextOf(d, "SpinEdit1"), "4x");
      QTest::keyClick(d, Qt::Key_Escape);
    }});
    Click(w, "ChngLoc");
    Click(w, "Exit");
  });
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0].text, "There is no location with that number");
  EXPECT_EQ(boxes[1].caption, "Error");  // the general report of a text that is no number
  EXPECT_THAT(boxes[1].text, ::testing::HasSubstr("4x"));
  EXPECT_THAT(Numbers(), ElementsAre(4));
}

// Every stage takes effect as soon as it is agreed, and a later refusal does not undo it. In
// "links refused" the acts are number 2, Yes, OK, No: the spade's start goes from 2 to 0, the
// yard's exit stays 2 and both locations remain.
TEST_F(LocationWindowsTest, DeletingALocationAsksEachStageAndKeepsWhatWasAgreed) {
  struct Case {
    // The number of answers shows how far the deletion gets, as a refusal ends it. The flags say
    // which of the changes must be found in the project afterwards.
    const char* name;
    std::vector<const char*> answers;  // starting locations, links, final confirmation
    bool start_cleared, link_cleared, deleted;
  };
  const Case cases[] = {
      {"starts refused", {"No"}, false, false, false},
      {"links refused", {"Yes", "No"}, true, false, false},
      {"confirmation cancelled", {"Yes", "Yes", "Cancel"}, true, true, false},
      {"all agreed", {"Yes", "Yes", "OK"}, true, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A new project for each case, because the case before may have cleared the links or removed
    // the location this one needs.
    project = Project(dir.path());
    boxes.clear();
    // Location 2 is referred to in two ways, by this exit and by the spade's starting location, so
    // that both questions come up.
    AddLocation(1, "A yard", 2);
    AddLocation(2, "A shed");
    GameObject spade;
    spade.Number = 1;
    spade.ShortName = "a spade";
    spade.Description = " ";
    spade.StartLoc = 2;
    ASSERT_EQ(project.objects.AddObject(spade), 0);

    InWindow<qt::TLocationDlgWindow>([&](QWidget* w) {
      std::vector<Act> acts = {TypeNumber("2"), Box(c.answers[0])};
      for (std::size_t i = 1; i < c.answers.size(); ++i) {
        acts.push_back(Box("OK"));  // the notice of the stage agreed before
        acts.push_back(Box(c.answers[i]));
      }
      InTurn(std::move(acts));
      Click(w, "DelLoc");
      Click(w, "Exit");
    });
    // Only cases with three answers reach the last question. It is then the last box shown, as
    // agreeing to it brings no further notice.
    if (c.answers.size() == 3) {
      EXPECT_EQ(boxes.back().caption, "Location 2");
      EXPECT_EQ(boxes.back().text, "Are you sure you want to delete this location?");
    }
    EXPECT_EQ(project.objects.ObjectAt(0)->StartLoc, c.start_cleared ? 0 : 2);
    EXPECT_EQ(project.locations.At(0).Exits[0], c.link_cleared ? 0 : 2);
    EXPECT_EQ(project.locations.Count(), c.deleted ? 1u : 2u);
  }
}

// Three acts for three locations show that Esc on the first does not stop the walk: it moves on
// just as Return does. The list of what was seen would come out short if one were skipped.
TEST_F(LocationWindowsTest, ViewShowsEachLocationReadOnlyWhateverClosesIt) {
  AddLocation(1, "One");
  AddLocation(2, "Two\r\nlines");
  AddLocation(3, "Three");
  std::vector<std::string> seen;
  const auto view = [&](int key) {
    // The list is captured by reference to gather across all dialogs, the key by value because it
    // is a parameter that is gone once view returns.
    return [&seen, key](QWidget* d) {
      EXPECT_EQ(d->windowTitle(), "View Locations");
      auto* memo = Find<QPlainTextEdit>(d, "Memo1");
      EXPECT_TRUE(memo->isReadOnly());
      seen.push_back(TextOf(d, "LocationNumber") + ":" + TextOf(d, "Memo1"));
      QTest::keyClick(d, static_cast<Qt::Key>(key));
    };
  };
  InWindow<qt::TLocationDlgWindow>([&](QWidget* w) {
    InTurn({view(Qt::Key_Escape), view(Qt::Key_Return), view(Qt::Key_Escape)});
    Click(w, "ViewLocs");
    // The field is editable and empty again for the next user.
    InTurn({[](QWidget* d) {
      EXPECT_FALSE(Find<QPlainTextEdit>(d, "Memo1")->isReadOnly());
      EXPECT_EQ(TextOf(d, "Memo1"), "");
      QTest::keyClick(d, Qt::Key_Escape);
    }});
    Click(w, "NewLoc");
    // Esc on the editor's own window closes it, where the other tests use Exit.
    QTest::keyClick(w, Qt::Key_Escape);
  });
  // The stored \r\n reads back from the widget as a single \n. Viewing must leave the project
  // alone, hence the check of the numbers after it.
  EXPECT_THAT(seen, ElementsAre("1:One", "2:Two\nlines", "3:Three"));
  EXPECT_THAT(Numbers(), ElementsAre(1, 2, 3));
}

// A text changed in the text dialog keeps every character it held, no-break blanks included.
TEST_F(LocationWindowsTest, ModifyKeepsTheNoBreakBlanksOfTheText) {
  // The hex escape stops at W, which is no hex digit, so the text holds the single byte A0 between
  // the two words.
  AddLocation(1, "Cape\xA0Wrath");
  InWindow<qt::TLocationDlgWindow>([&](QWidget* w) {
    InTurn({TypeNumber("1"), [](QWidget* d) {
              QPlainTextEdit* memo = Find<QPlainTextEdit>(d, "Memo1");
              // The cursor goes to the end so that typing adds to the loaded text. Replacing the
              // whole field would lose the blank under test.
              memo->moveCursor(QTextCursor::End);
              QTest::keyClicks(memo, "!");
              Press(d, "OK");
            }});
    Click(w, "ChngLoc");
    Click(w, "Exit");
  });
  ASSERT_EQ(project.locations.Count(), 1u);
  // Qt's toPlainText() turns no-break spaces into ordinary ones, so a dialog that took its result
  // that way would fail here.
  EXPECT_EQ(project.locations.All()[0].text, "Cape\xA0Wrath!");
}

}  // namespace
}  // namespace fw
