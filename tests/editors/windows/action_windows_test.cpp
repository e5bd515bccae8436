// The action tables editor on screen: tables made and listed, entries added (one that fails to
// compile, one that compiles), deleted with Yes and No, and the dialogs' fields between showings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/bytes.h"
#include "database/condacts.h"
#include "editors/windows/editor_window_fixture.h"
#include "editors/windows/list_rows.h"
#include "editors/windows/t_act_dlg.h"
#include "editors/windows/t_match_dialog.h"
#include "editors/windows/t_view_info_dlg.h"
#include "windows_support/modal_steps.h"

namespace fw {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;
using testing::Le;
using testing::ModalSteps;
using testing::RowsOf;

// Each test fills a project in memory, queues the windows it expects in a ModalSteps, then opens
// the action tables window with RunModal, which returns once a step has left that window. A click
// that opens a further dialog runs that dialog's step before the click returns, so the steps stand
// in the order the windows appear, and one step of the main window spans many of the others. Start
// therefore comes before RunModal, and Done afterwards checks that the script was used up. What
// the windows did is then read from the project, the trace or the bytes of the saved tables file.
const std::string kNoTablesYet =
    "There are no tables in this game yet.\nCreate a table before you can create entries";

// The code is looked up by name, so the expected bytes below follow the condact table instead of
// repeating its numbers. An argument left out is 0, and the file holds both arguments even then:
// DONE is saved as its code and two zeros.
MGameCondAct Item(std::string_view name, Id data1 = 0, Id data2 = 0) {
  return MGameCondAct{FindCondAct(name), data1, data2};
}

// The two words give every test a verb of value 5 and a noun of value 20. Table entries refer to
// words by these values, so an entry built with 5, 20 is the one the dialogs show as GET LAMP.
class ActionWindowsTest : public testing::EditorWindowTest {
 protected:
  void SetUp() override {
    project.vocabulary.Append(MGameVocab{"GET", kVerb, 5});
    project.vocabulary.Append(MGameVocab{"LAMP", kNoun, 20});
    project.messages.Append(MGameMessage{1, "Taken."});
  }
  void AddTable(Id number, std::vector<MGameTableEntry> entries = {}) {
    project.tables.AddTable(MGameTable{std::move(entries), number});
    // CurrentTable is 0 while no table is current, so the first table added becomes the current
    // one and later ones leave it alone. Tests that add two tables rely on this order.
    if (project.tables.CurrentTable == 0) project.tables.CurrentTable = number;
  }
  // The verb-and-noun dialog, answered with these words typed.
  static void TypeVerbAndNoun(QWidget* w, const QString& verb, const QString& noun) {
    Type(w, "VerbBox", verb);
    Type(w, "NounBox", noun);
    Click(w, "OKBtn");
  }
  std::string SavedTables() {
    // Saving first makes the file reflect the project as it is now. Each call writes Project.Tab
    // again, so a text kept from an earlier call can be compared with a later one.
    EXPECT_TRUE(project.Save(ProjectFile::kTables));
    return dir.Read("Project.Tab");
  }
};

TEST_F(ActionWindowsTest, AnEntryThatFailsToCompileKeepsEveryFieldAndOneThatCompilesIsAdded) {
  ModalSteps steps;
  // This box comes before the step for TActDlg because the window reports an empty game before the
  // test can work in it. The other tests add a table first and so have no such step.
  steps.Box(kNoTablesYet, "Notice")
      .On("TActDlg",
          [](QWidget* w) {
            Click(w, "NewTable");
            EXPECT_EQ(TextOf(w, "CurrentTableLabel"), "Current Table : 1");
            EXPECT_EQ(TextOf(w, "UsageLabel"), "Usage : Before User Input");
            // Each of these three clicks returns only when its dialogs have closed. The first uses
            // up one TNewEntryDlg and one TEnterEntryDlg step, the second another pair and the
            // "Entry added." box, the third the last TNewEntryDlg alone.
            Click(w, "AddEntry");  // fails to compile
            Click(w, "AddEntry");  // the same, corrected
            Click(w, "AddEntry");  // the fields start empty again
            Click(w, "ExitBtn");
          })
      .Box("Table Created\nThe new table is now the CURRENT table.", "Table : 1")
      .On("TNewEntryDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "New Action Table Entry");
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("VerbBox"));
            TypeVerbAndNoun(w, "get", "lamp");
          })
      .On("TEnterEntryDlg",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "Label2"), "\"GET LAMP\" in table 1");
            // MES with its argument is valid, but FOO is no condact, so the whole text is refused
            // and nothing of it is added, not even the valid start.
            Type(w, "Edit1", "mes 1 foo 2");
            Click(w, "OKBtn");
          })
      .On("TNewEntryDlg",
          [](QWidget* w) {
            // The words come back in capitals though they were typed in small letters, so the
            // second attempt needs only OK.
            EXPECT_EQ(TextOf(w, "VerbBox"), "GET");
            EXPECT_EQ(TextOf(w, "NounBox"), "LAMP");
            Click(w, "OKBtn");
          })
      .On("TEnterEntryDlg",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "Edit1"), "MES 1 FOO 2");
            Type(w, "Edit1", "mes 1 done");
            // Return inside the edit field must do what a click on OK does, as the "Entry added."
            // box that follows depends on it.
            QTest::keyClick(w->findChild<QWidget*>("Edit1"), Qt::Key_Return);
          })
      .Box("Entry added.", "Added")
      .On("TNewEntryDlg", [](QWidget* w) {
        // Once an entry has been added the fields are no longer kept, unlike after the failed
        // compile above.
        EXPECT_EQ(TextOf(w, "VerbBox"), "");
        EXPECT_EQ(TextOf(w, "NounBox"), "");
        Type(w, "VerbBox", "GET");
        QTest::keyClick(w, Qt::Key_Escape);
      });
  steps.Start();
  windows.RunModal<qt::TActDlgWindow>();
  EXPECT_TRUE(steps.Done());

  EXPECT_THAT(trace.lines, Contains("FOO not matched"));
  EXPECT_THAT(trace.lines, Contains("Added"));
  // An assertion, not an expectation: the comparison of the file below means little if the number
  // of tables is wrong.
  ASSERT_EQ(project.tables.GetTableCount(), 1u);
  const MGameCondAct mes = Item("MES", 1);
  const MGameCondAct done = Item("DONE");
  // The bytes read: table 1 with 1 entry, the entry's verb 5, noun 20 and 2 condacts, then for
  // each condact a code of one byte and two arguments. MES 1 thus becomes its code, 1, 0.
  EXPECT_EQ(SavedTables(), Le(1) + Le(1) + Le(5) + Le(20) + Le(2) +           //
                               static_cast<char>(mes.Code) + Le(1) + Le(0) +  //
                               static_cast<char>(done.Code) + Le(0) + Le(0));
}

TEST_F(ActionWindowsTest, TheVerbAndNounBoxesRefuseWrongWordsAndTheFocusGoesToTheBoxAtFault) {
  // The table is left empty so that any entry let through by a refused word would show up at the
  // end.
  AddTable(3);
  ModalSteps steps;
  steps
      .On("TActDlg",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "UsageLabel"), "Usage : Normal");
            Click(w, "AddEntry");
            Click(w, "ExitBtn");
          })
      .On("TNewEntryDlg", [](QWidget* w) { TypeVerbAndNoun(w, "LAMP", "LAMP"); })
      .Box("The word specified in the 'Verb' box is not a verb", "Error")
      .Again("TNewEntryDlg",
             [](QWidget* w) {
               EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("VerbBox"));
               // The verb box accepts "*", so this attempt gets past the verb and fails on the
               // noun. GOLD is not in the vocabulary at all, whereas LAMP above was a known word
               // of the wrong type.
               TypeVerbAndNoun(w, "*", "GOLD");
             })
      .Box("The word specified in the 'Noun' box was not found", "Word not found")
      .Again("TNewEntryDlg", [](QWidget* w) {
        // The focus has moved from the verb box to the noun box, which shows that it follows the
        // fault and is not simply put back on the first field.
        EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("NounBox"));
        QTest::keyClick(w, Qt::Key_Escape);
      });
  steps.Start();
  windows.RunModal<qt::TActDlgWindow>();
  EXPECT_TRUE(steps.Done());
  EXPECT_TRUE(project.tables.GetTableAt(0).Table.empty());
}

TEST_F(ActionWindowsTest, DeleteEntryOffersEachMatchOnceAndDeletesOnlyThoseAnsweredYes) {
  // Two entries share GET LAMP and differ in their condacts, so the test can tell which of them
  // went. The third has the same verb but noun 0, and must be neither offered nor deleted.
  AddTable(3, {MGameTableEntry{{Item("MES", 1)}, 5, 20},
               MGameTableEntry{{Item("AT", 7), Item("DONE")}, 5, 20},
               MGameTableEntry{{Item("DONE")}, 5, 0}});
  ModalSteps steps;
  steps
      .On("TActDlg",
          [](QWidget* w) {
            Click(w, "DelEntry");
            // Opened after the deletion only to look at the state Delete Entry left in the dialog
            // that both commands use.
            Click(w, "AddEntry");
            Click(w, "ExitBtn");
          })
      .On("TNewEntryDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Delete an Action Table Entry");
            EXPECT_EQ(TextOf(w, "Label1"), "Enter the verb and noun for the entry to be deleted");
            TypeVerbAndNoun(w, "GET", "LAMP");
          })
      .On("TMatchDialog",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "VerbLabel"), "GET");
            EXPECT_EQ(TextOf(w, "NounLabel"), "LAMP");
            EXPECT_EQ(TextOf(w, "Memo1"), "GET        LAMP       MES        1");
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("NoBtn"));
            // No is the default button, so a stray Return keeps the entry. The next match is still
            // offered after it.
            QTest::keyClick(w, Qt::Key_Return);  // No, the default
          })
      .On("TMatchDialog",
          [](QWidget* w) {
            // Verb, noun and condact name each take a column of 11 characters. Later condacts of
            // the same entry get a line of their own, with 22 blanks in place of the two words.
            EXPECT_EQ(TextOf(w, "Memo1"),
                      "GET        LAMP       AT         7\n"
                      "                      DONE       ");
            Click(w, "YesBtn");
          })
      .On("TNewEntryDlg", [](QWidget* w) {
        // Delete Entry leaves the dialog empty and titled for adding.
        EXPECT_EQ(w->windowTitle(), "NewActionTableEntry");
        EXPECT_EQ(TextOf(w, "Label1"), "Enter the verb and noun for the new entry");
        EXPECT_EQ(TextOf(w, "VerbBox"), "");
        QTest::keyClick(w, Qt::Key_Escape);
      });
  steps.Start();
  windows.RunModal<qt::TActDlgWindow>();
  EXPECT_TRUE(steps.Done());
  // The field of the dialog is emptied when it hides.
  EXPECT_EQ(TextOf(Window<qt::TMatchDialogWindow>(), "Memo1"), "");
  const MGameCondAct mes = Item("MES", 1);
  const MGameCondAct done = Item("DONE");
  // Of three entries two remain, in their old order: the GET LAMP entry with MES 1, answered No,
  // and the one with noun 0. The AT 7, DONE entry answered Yes is gone.
  EXPECT_EQ(SavedTables(), Le(3) + Le(2) +                                             //
                               Le(5) + Le(20) + Le(1) + static_cast<char>(mes.Code) +  //
                               Le(1) + Le(0) +                                         //
                               Le(5) + Le(0) + Le(1) + static_cast<char>(done.Code) +  //
                               Le(0) + Le(0));
}

TEST_F(ActionWindowsTest, TheListingsShowTablesAndEntriesInAFixedPitchFont) {
  // Table 3 is added before table 1, so it is the current table whose entries are listed, and the
  // table listing can show that it keeps the order of adding instead of sorting by number.
  AddTable(3, {MGameTableEntry{{Item("MES", 1), Item("DONE")}, 5, 20}});
  AddTable(1);
  // The rows are copied out while the window is open, because its list is emptied when it hides.
  std::vector<std::string> tables_before, entries, tables_after;
  ModalSteps steps;
  steps
      .On("TActDlg",
          [](QWidget* w) {
            Click(w, "ViewTable");
            Click(w, "ViewEntries");
            Click(w, "ViewTable");
            Click(w, "ExitBtn");
          })
      .On("TViewInfoDlg",
          [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "View Table Information");
            EXPECT_EQ(TextOf(w, "Label1"), "Table Number");
            EXPECT_EQ(TextOf(w, "Label2"), "Number Of Entries");
            tables_before = RowsOf(w, "Memo1");
            Click(w, "OKBtn");
          })
      .On("TViewInfoDlg",
          [&](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "View Table Entries");
            EXPECT_EQ(TextOf(w, "Label1"), "");
            // The entries are lined up with blanks, so a proportional font would break their
            // columns.
            EXPECT_TRUE(QFontInfo(w->findChild<QWidget*>("Memo1")->font()).fixedPitch());
            entries = RowsOf(w, "Memo1");
            QTest::keyClick(w, Qt::Key_Escape);
          })
      .On("TViewInfoDlg", [&](QWidget* w) {
        // The column labels are worded differently once the entries have been viewed, while the
        // rows must stay the same as in the first listing.
        EXPECT_EQ(TextOf(w, "Label1"), "Table Number:");
        EXPECT_EQ(TextOf(w, "Label2"), "Number of Entries:");
        tables_after = RowsOf(w, "Memo1");
        QTest::keyClick(w, Qt::Key_Return);
      });
  steps.Start();
  windows.RunModal<qt::TActDlgWindow>();
  EXPECT_TRUE(steps.Done());
  EXPECT_THAT(tables_before, ElementsAre("3\t\t\t1", "1\t\t\t0"));
  EXPECT_EQ(tables_after, tables_before);
  // One entry of two condacts gives two lines, followed by a line with a single blank and a rule
  // that closes the entry.
  EXPECT_THAT(entries,
              ElementsAre("GET        LAMP       MES        1", "                      DONE       ",
                          " ", "---------------------------------------"));
  EXPECT_EQ(RowsOf(Window<qt::TViewInfoDlgWindow>(), "Memo1").size(), 0u);  // emptied when hidden
}

TEST_F(ActionWindowsTest, SelectingATableShowsItAndATableWithEntriesIsNotDeleted) {
  // Table 1 holds an entry and is current at first; table 4 is empty. One can be refused deletion
  // and the other deleted within a single showing.
  AddTable(1, {MGameTableEntry{{Item("DONE")}, 0, 0}});
  AddTable(4);
  ModalSteps steps;
  steps
      .On("TActDlg",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "CurrentTableLabel"), "Current Table : 1");
            Click(w, "SelTable");
            EXPECT_EQ(TextOf(w, "CurrentTableLabel"), "Current Table : 4");
            EXPECT_EQ(TextOf(w, "UsageLabel"), "Usage : User-Defined");
            Click(w, "DelTable");
            // The first click asks for table 1 and is refused, the second asks for table 4 and
            // succeeds.
            Click(w, "DelTable");
            Click(w, "ExitBtn");
          })
      .On("TEnterNumberDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Enter Table Number");
            EXPECT_EQ(TextOf(w, "PromptLabel"),
                      "Enter the table number you wish to be the CURRENT table.");
            Type(w, "SpinEdit1", "4");
            Click(w, "OKBtn");
          })
      .On("MessageBox",
          [this](QWidget* w) {
            // The window names the new current table while the box says so.
            EXPECT_EQ(TextOf(Window<qt::TActDlgWindow>(), "CurrentTableLabel"),
                      "Current Table : 4");
            // Written as a step of its own, not with Box, so that the main window can be examined
            // while the message is still open.
            EXPECT_EQ(testing::Read(qobject_cast<QMessageBox*>(w)).text,
                      "The current table is now table : 4");
            QTest::keyClick(w, Qt::Key_Return);
          })
      .On("TEnterNumberDlg",
          [](QWidget* w) {
            Type(w, "SpinEdit1", "1");
            Click(w, "OKBtn");
          })
      .Box("The table specified contains entries.\n\nDeletion of this table is not allowed.",
           "Notice")
      .On("TEnterNumberDlg",
          [](QWidget* w) {
            Type(w, "SpinEdit1", "4");
            Click(w, "OKBtn");
          })
      .Box("The table specified has been deleted", "Table deleted");
  steps.Start();
  windows.RunModal<qt::TActDlgWindow>();
  EXPECT_TRUE(steps.Done());
  // The label still names the deleted table.
  EXPECT_EQ(TextOf(Window<qt::TActDlgWindow>(), "CurrentTableLabel"), "Current Table : 4");
  // Only table 1 is left: 1 entry with verb 0, noun 0 and the single condact DONE.
  EXPECT_EQ(SavedTables(), Le(1) + Le(1) + Le(0) + Le(0) + Le(1) +
                               static_cast<char>(Item("DONE").Code) + Le(0) + Le(0));
}

TEST_F(ActionWindowsTest, FromTheKeyboardEscInEveryDialogChangesNothing) {
  AddTable(3, {MGameTableEntry{{Item("MES", 1)}, 5, 20}});
  const std::string before = SavedTables();
  // Each flag is set by the last dialog its command opens. The step of the main window waits on
  // them, as the key press returns before the dialogs have been worked through.
  bool entered = false;
  bool matched = false;
  ModalSteps steps;
  steps
      .On("TActDlg",
          [&](QWidget* w) {
            // The access keys of Add Entry and Delete Entry, each clicking a moment later.
            Activate(w);
            QTest::keyClick(w, Qt::Key_A, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return entered; }));
            // The dialogs of Add Entry have taken the activation, and an access key reaches only
            // the active window, so it is activated again before Alt+D.
            Activate(w);
            QTest::keyClick(w, Qt::Key_D, Qt::AltModifier);
            EXPECT_TRUE(QTest::qWaitFor([&] { return matched; }));
            QTest::keyClick(w, Qt::Key_Escape);  // leaves the window
          })
      .On("TNewEntryDlg", [](QWidget* w) { TypeVerbAndNoun(w, "GET", "LAMP"); })
      .On("TEnterEntryDlg",
          [&](QWidget* w) {
            Type(w, "Edit1", "DONE");
            // Esc here drops the typed text and ends Add Entry altogether; the next TNewEntryDlg
            // step belongs to Delete Entry.
            QTest::keyClick(w, Qt::Key_Escape);
            entered = true;
          })
      .On("TNewEntryDlg", [](QWidget* w) { TypeVerbAndNoun(w, "GET", "LAMP"); })
      .On("TMatchDialog", [&](QWidget* w) {
        QTest::keyClick(w, Qt::Key_Escape);
        matched = true;
      });
  steps.Start();
  windows.RunModal<qt::TActDlgWindow>();
  EXPECT_TRUE(steps.Done());
  EXPECT_FALSE(Window<qt::TActDlgWindow>()->isVisible());
  // Saved anew from the project in memory, so an entry added or deleted by any of the Esc presses
  // would change the bytes.
  EXPECT_EQ(SavedTables(), before);
}

}  // namespace
}  // namespace fw
