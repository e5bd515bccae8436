// The connections editor on screen: exits set through the fourteen rows, with the dead rows
// read-only, the walk through every location, and the files the project saves afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QLabel>
#include <QTest>
#include <initializer_list>
#include <string>

#include "database/bytes.h"
#include "editors/windows/editor_window_fixture.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/t_connect_menu.h"

namespace fw {
namespace {

using testing::Bytes;
using ::testing::ElementsAre;
using testing::Le;
using testing::Press;

// Project.Loc's record of one location: number, text, end of text, fourteen exits.
std::string LocationRecord(Id number, const std::string& text, std::initializer_list<Id> exits) {
  std::string out = Le(number) + text + Bytes({0x1A});
  std::size_t filled = 0;
  for (Id exit : exits) {
    out += Le(exit);
    ++filled;
  }
  // Exits not given are written as 0, so a record has its full fourteen even for an empty list:
  // Attic with {} is its number, its text, the end mark and fourteen zeros.
  for (; filled < kExitCount; ++filled) out += Le(0);
  return out;
}

class ConnectionWindowsTest : public testing::EditorWindowTest {
 protected:
  // The order of calls matters when two nouns share a value, since the one added last gives the
  // row its label.
  void AddWord(std::string text, WordType type, Id value) {
    project.vocabulary.Append(MGameVocab{std::move(text), type, value});
  }
  void AddLocation(Id number, std::string text, std::initializer_list<Id> exits = {}) {
    MGameLocation location{number, std::move(text), {}};
    // Exits fill the slots from the first on and the rest stay 0. The slot is not checked against
    // the size of the array, so a test must give at most kExitCount of them.
    std::size_t slot = 0;
    for (Id exit : exits) location.Exits[slot++] = exit;
    project.locations.Append(std::move(location));
  }

  // Row k as "label=text" with "!" for a read-only field.
  static std::string Row(QWidget* dialog, int k) {
    // Rows count from 1 but exits from 0, so row 14 shows Exits[13]. A row labelled N that can be
    // edited and leads to 3 reads "N=3"; a dead row reads "(nothing)=0!".
    const QString n = QString::number(k);
    return TextOf(dialog, "RowLabel" + n) + "=" + TextOf(dialog, "dest" + n) +
           (Find<qt::NumberSpin>(dialog, "dest" + n)->isReadOnly() ? "!" : "");
  }
  static std::vector<std::string> Rows(QWidget* dialog) {
    std::vector<std::string> rows;
    for (int k = 1; k <= kExitCount; ++k) rows.push_back(Row(dialog, k));
    return rows;
  }
  static std::vector<std::string> DeadFrom(std::vector<std::string> live) {
    // Pads the given rows to fourteen with dead ones: two live rows are followed by twelve dead. A
    // live row further down has to be put in afterwards by its index.
    live.resize(kExitCount, "(nothing)=0!");
    return live;
  }
  static Act Number(const QString& typed) {
    return [typed](QWidget* w) {
      EXPECT_EQ(w->objectName(), "TEnterNumberDlg");
      Type(w, "SpinEdit1", typed);
      Press(w, "OK");
    };
  }

  // Opens the menu, lets `use` work in it, and leaves it with Exit.
  void InMenu(const Act& use) {
    // Exit is clicked only after `use` returns, so every dialog opened in it must have closed by
    // then.
    InWindow<qt::TConnectMenuWindow>([&](QWidget* menu) {
      use(menu);
      Click(menu, "ExitBtn");
    });
  }
};

TEST_F(ConnectionWindowsTest, ModifySetsTheLiveRowsWhileTheDeadOnesStayReadOnly) {
  AddWord("NORTH", kNoun, 1);
  AddWord("N", kNoun, 1);  // the synonym added last labels the row
  AddWord("SOUTH", kNoun, 2);
  AddWord("GO", kVerb, 3);  // no noun of value 3: a dead row
  AddWord("UP", kNoun, 14);
  // Slot 3 leads to location 2 although no noun has the value 3. The exit is there to show what
  // happens to a value the dialog cannot display.
  AddLocation(1, "Hall", {3, 0, 2});
  AddLocation(2, "Yard");
  AddLocation(3, "Attic");
  InMenu([&](QWidget* menu) {
    EXPECT_EQ(QApplication::focusWidget(), Find(menu, "ChngCnct"));
    // The acts are queued before the click on Modify, which does not return until the number
    // dialog, the connections dialog and the box have all been answered.
    InTurn({Number("1"),
            [&](QWidget* w) {
              EXPECT_EQ(w->objectName(), "TChngCnctDlg");
              EXPECT_EQ(w->windowTitle(), "Change Connections");
              EXPECT_EQ(TextOf(w, "LocNumber"), "1");
              EXPECT_EQ(QApplication::focusWidget(), Find(w, "dest1"));
              // Slot 3's exit is not shown: no noun selects it.
              std::vector<std::string> rows = DeadFrom({"N=3", "SOUTH=0"});
              // Index 13 is row 14, live because UP has the value 14, with dead rows between it
              // and SOUTH.
              rows[13] = "UP=0";
              EXPECT_EQ(Rows(w), rows);
              Type(w, "dest1", "2");
              // An unknown destination is noticed only when OK is pressed. It then costs that one
              // exit, which becomes 0, and the other changes are still kept.
              Type(w, "dest2", "99");  // no such location
              Type(w, "dest3", "1");   // read-only: nothing arrives
              Type(w, "dest14", "3");
              EXPECT_EQ(Row(w, 3), "(nothing)=0!");
              QTest::keyClick(Find(w, "dest14"), Qt::Key_Return);  // OK is the default
            },
            Box("OK")});
    Click(menu, "ChngCnct");
  });
  // Checked with an assertion because boxes[0] is read next. One box also means that the dead rows
  // raised no message.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "Error");
  EXPECT_EQ(boxes[0].text, "Destination for SOUTH does not exist\nIt has been set to (nowhere)");
  EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
  EXPECT_THAT(trace.Take(),
              ElementsAre("  Modify Connections clicked", "    Got location number from user",
                          "      Valid location number", "    Extract location's exits",
                          "    Extract corresponding vocab", "Set-up dialog box",
                          "    Verify dialog box contents", "    Insert location into list",
                          "  Return to menu", "", "Return to Main Menu", ""));

  ASSERT_TRUE(project.Save(ProjectFile::kLocations));
  // Hall's exits are now what the rows showed: 2 typed in row 1, 0 in row 2 for the refused 99,
  // and 3 in row 14. The exit to 2 that slot 3 held at the start is 0 too, since its dead row
  // showed 0.
  EXPECT_EQ(dir.Read("Project.Loc"),
            LocationRecord(1, "Hall", {2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3}) +
                LocationRecord(2, "Yard", {}) + LocationRecord(3, "Attic", {}));
}

TEST_F(ConnectionWindowsTest, ViewWalksTheLocationsUntilCancelAndStartsCleanNextTime) {
  AddWord("NORTH", kNoun, 1);
  AddWord("SOUTH", kNoun, 2);
  AddLocation(1, "Hall", {2});
  // Slot 1 is 0 here although NORTH exists, so viewing labels that row "(nothing)". A row's label
  // depends on its exit as well as on the vocabulary, unlike when modifying.
  AddLocation(2, "Yard", {0, 1, 0, 0, 3});  // slot 5 has no noun: an empty label
  AddLocation(3, "Attic", {0, 2});
  const auto shows = [](std::vector<std::string> rows, const QString& location,
                        const QString& press) {
    // Captures by value, since the act runs long after the call to `shows` has returned and its
    // arguments are gone.
    return [=](QWidget* w) {
      EXPECT_EQ(w->objectName(), "TChngCnctDlg");
      EXPECT_EQ(w->windowTitle(), "View Connections");
      EXPECT_EQ(TextOf(w, "LocNumber"), location.toStdString());
      EXPECT_EQ(Rows(w), DeadFrom(rows)) << location.toStdString();
      Press(w, press);
    };
  };
  InMenu([&](QWidget* menu) {
    // OK goes on to the next location and Cancel ends the walk, so Attic is never shown although
    // it exists.
    InTurn({shows({"NORTH=2!"}, "1", "OK"),
            shows({"(nothing)=0!", "SOUTH=1!", "(nothing)=0!", "(nothing)=0!", "=3!"}, "2",
                  "Cancel")});
    Click(menu, "ViewCnct");
    // A second viewing starts at location 1 again, and the rows filled for Yard, such as "=3!" in
    // row 5, must be back to "(nothing)=0!".
    InTurn({shows({"NORTH=2!"}, "1", "Cancel")});
    Click(menu, "ViewCnct");
  });
  // The walk is traced once for each click on View, not once for each location: the first click
  // showed two locations and left the same lines as the second, which showed one.
  EXPECT_THAT(trace.Take(),
              ElementsAre("  View locations clicked", "    Show locations", "  Return to menu", "",
                          "  View locations clicked", "    Show locations", "  Return to menu", "",
                          "Return to Main Menu", ""));
}

TEST_F(ConnectionWindowsTest, EscChangesNothing) {
  AddWord("NORTH", kNoun, 1);
  AddLocation(1, "Hall", {1});
  ASSERT_TRUE(project.Save(ProjectFile::kLocations));
  const std::string before = dir.Read("Project.Loc");
  InMenu([&](QWidget* menu) {
    // Esc in the number dialog ends the command before a location is chosen, so the connections
    // dialog does not open and the trace goes straight to "Return to menu".
    InTurn({[](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); }});
    Click(menu, "ChngCnct");
    InTurn({Number("1"), [](QWidget* w) {
              // Changes the exit from 1 to 0 before Esc, so that a dialog that stored its fields
              // on cancelling would be caught below.
              Type(w, "dest1", "0");
              QTest::keyClick(w, Qt::Key_Escape);
            }});
    Click(menu, "ChngCnct");
  });
  // The menu itself is left with Esc as with Exit.
  InWindow<qt::TConnectMenuWindow>([](QWidget* w) { QTest::keyClick(w, Qt::Key_Escape); });

  EXPECT_EQ(project.locations.At(0).Exits[0], 1);
  EXPECT_THAT(
      trace.Take(),
      ElementsAre("  Modify Connections clicked", "  Return to menu", "",
                  "  Modify Connections clicked", "    Got location number from user",
                  "      Valid location number", "    Extract location's exits",
                  "    Extract corresponding vocab", "Set-up dialog box", "  Return to menu", "",
                  "Return to Main Menu", "", "Return to Main Menu", ""));
  // The project is saved again before the comparison; reading the file without this would only
  // return the bytes written at the start.
  ASSERT_TRUE(project.Save(ProjectFile::kLocations));
  EXPECT_EQ(dir.Read("Project.Loc"), before);
}

}  // namespace
}  // namespace fw
