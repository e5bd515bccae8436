// The editors opened at one record, as the workbench opens them: the dialog that the editor's
// Modify (or View) button shows once the number is given, without the number dialog.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "database/condacts.h"
#include "editors/editor_fixture.h"
#include "editors/editor_set.h"
#include "editors/open_at_record.h"

namespace fw {
namespace {

using ::testing::Contains;
using testing::EditorTest;

// Opens an editor directly at a record: a test scripts the record's dialog and calls the editor
// with a number or position, or goes through the router, which picks the editor from the kind of
// target. No number dialog is queued, so one showing up would fail the test. The dialog steps
// check that the form was filled from the record and then change it or cancel, after which the
// project, the trace or the reported compile failures are read.
class OpenAtRecordTest : public EditorTest {
 protected:
  // The values tie the tests together: exit 0 of location 1 is NORTH and leads to 2, and the
  // entry's verb 5 and noun 20 read back as GET LAMP. Words are added in this order, which puts
  // AARDVARK at position 3, the one ViewWord is given.
  void SetUp() override {
    AddWord("NORTH", kNoun, 1);
    AddWord("GET", kVerb, 5);
    AddWord("LAMP", kNoun, 20);
    AddWord("AARDVARK", kNoun, 21);
    AddLocation(1, "The lighthouse.", {2});
    AddLocation(2, "The kitchen.");
    AddObject(3, "a lamp").StartLoc = 2;
    project.messages.Append({7, "The keeper waves."});
    project.int_messages.AddMessage(4, "Nothing happens.");
    MGameTable table{{}, 3};
    MGameTableEntry entry{{}, 5, 20};
    AddCondAct(entry, {FindCondAct("AT"), 2, 0});
    AppendEntry(table, entry);
    project.tables.AddTable(table);
  }
};

TEST_F(OpenAtRecordTest, LocationsMessagesAndInternalMessagesOpenTheirTextDialog) {
  TLocationDlg locations(ctx);
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.caption, "Modify Location Text");
    EXPECT_EQ(f.label, "Location:");
    EXPECT_EQ(f.location_number, "2");
    EXPECT_EQ(f.memo.text, "The kitchen.");
    f.memo.text = "The warm kitchen.";
    return Answer::kOk;
  });
  locations.ChangeLocation(2);
  // At takes a position, not a number: location 2 is at 1, and message 7 further down is at 0.
  EXPECT_EQ(project.locations.At(1).text, "The warm kitchen.");
  // Locations and messages are edited in the same kind of form, so nothing may leak from one walk
  // to the next: the memo is emptied after use, and after the message walk the label is back to
  // the one for locations.
  EXPECT_TRUE(shared.text.memo.text.empty());

  TMessageDlg messages(ctx);
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.label, "Message:");
    EXPECT_EQ(f.location_number, "7");
    f.memo.text = "The keeper nods.";
    return Answer::kOk;
  });
  messages.ChangeMessage(7);
  EXPECT_EQ(project.messages.At(0).text, "The keeper nods.");
  EXPECT_EQ(shared.text.label, "Location:");
  EXPECT_THAT(trace.lines, Contains("    Message changed"));

  TIntMsgDlg int_messages(ctx);
  script.Dialog<TModifyMessage>([](TModifyMessage& f) {
    EXPECT_EQ(f.message_number, "4");
    EXPECT_EQ(f.text.text, "Nothing happens.");
    f.text.text = "Nothing at all happens.";
    return Answer::kOk;
  });
  int_messages.ChangeIntMessage(4);
  EXPECT_EQ(project.int_messages.MessageAt(project.int_messages.IndexOf(4))->text,
            "Nothing at all happens.");
}

TEST_F(OpenAtRecordTest, ObjectsAndConnectionsOpenTheirDialogAtTheRecord) {
  TObjectDlg objects(ctx);
  script.Dialog<TNewObjDlg>([](TNewObjDlg& f) {
    EXPECT_EQ(f.object_number, "3");
    EXPECT_EQ(f.short_name.text, "a lamp");
    EXPECT_EQ(f.start_location.Value(), 2);
    return Answer::kCancel;
  });
  objects.ChangeObject(3);

  TConnectMenu connections(ctx);
  script.Dialog<TChngCnctDlg>([](TChngCnctDlg& f) {
    EXPECT_EQ(f.location_number, "1");
    EXPECT_EQ(f.rows[0].label, "NORTH");
    EXPECT_EQ(f.rows[0].destination.Value(), 2);
    // Turns the exit back onto its own location, so the 1 read back from Exits cannot be mistaken
    // for the old 2.
    f.rows[0].destination.SetValue(1);
    return Answer::kOk;
  });
  connections.ChangeConnectionsOf(1);
  EXPECT_EQ(project.locations.At(0).Exits[0], 1);
  EXPECT_EQ(trace.lines.front(), "  Modify Connections clicked");
  EXPECT_THAT(trace.lines, Contains("  Return to menu"));
}

TEST_F(OpenAtRecordTest, ARecordThatIsGoneGetsTheEditorsNotFoundBox) {
  const MessageBox no_location = WarningBox("There is no location with that number", "Error");
  const MessageBox no_object = WarningBox("There is no object with that number", "Error");
  TLocationDlg locations(ctx);
  TObjectDlg objects(ctx);
  TConnectMenu connections(ctx);
  // No dialog is queued beside the boxes, so an editor that went on to open a form for number 9
  // would fail here.
  script.Box(no_location);
  locations.ChangeLocation(9);
  script.Box(no_object);
  objects.ChangeObject(9);
  script.Box(no_location);
  connections.ChangeConnectionsOf(9);
}

TEST_F(OpenAtRecordTest, AnEntryOpensInTheCondactLanguageAndCompilesBackInItsPlace) {
  TActDlg actions(ctx);
  script.Dialog<TEnterEntryDlg>([](TEnterEntryDlg& f) {
    EXPECT_EQ(f.caption, "Modify Entry");
    EXPECT_EQ(f.second_line, "\"GET LAMP\" in table 3");
    EXPECT_EQ(f.entry.text, "AT 2");
    f.entry.text = "NOSUCH 1";
    return Answer::kOk;
  });
  // A text that does not compile ends the walk with a beep instead of showing the form again; the
  // text is kept in compile_failure so that it is not lost.
  script.ExpectBeep();
  actions.ModifyEntry(3, 0);
  // ASSERT and not EXPECT, because the next lines dereference the optional and must not run when
  // it is empty.
  ASSERT_TRUE(actions.compile_failure.has_value());
  EXPECT_EQ(actions.compile_failure->table, 3);
  EXPECT_EQ(actions.compile_failure->text, "NOSUCH 1");
  EXPECT_EQ(project.tables.GetTableAt(0).Table[0].TableEntry[0].Data1, 2);  // unchanged

  script.Dialog<TEnterEntryDlg>([](TEnterEntryDlg& f) {
    f.entry.text = "AT 1";
    return Answer::kOk;
  });
  script.Box(InfoBox("Entry changed.", "Changed"));
  actions.ModifyEntry(3, 0);
  EXPECT_FALSE(actions.compile_failure.has_value());
  const MGameTableEntry& entry = project.tables.GetTableAt(0).Table[0];
  EXPECT_EQ(entry.TableEntry[0].Data1, 1);
  EXPECT_EQ(entry.Verb, 5);
  // Modifying an entry also makes its table the current one, in the project as well as in the
  // label.
  EXPECT_EQ(project.tables.CurrentTable, 3);
  EXPECT_EQ(actions.current_table_label, "Current Table : 3");

  // Entries are counted from 0, so 1 is already past the single entry of table 3.
  script.Box(WarningBox("The entry specified does not exist.", "Error"));
  actions.ModifyEntry(3, 1);
}

TEST_F(OpenAtRecordTest, AWordOpensTheListingAtItsLine) {
  TVocabDlg vocabulary(ctx);
  // Sorted as text, the listing is 1 NORTH, 20 LAMP, 21 AARDVARK, 5 GET.
  script.Dialog<TViewVcbDlg>([](TViewVcbDlg& f) {
    EXPECT_EQ(f.current_line, 2u);
    // Sixteen characters take in the number padded to 8 columns and the 8 letters of the word.
    EXPECT_EQ(f.lines[2].substr(0, 16), "21      AARDVARK");
    return Answer::kOk;
  });
  vocabulary.ViewWord(3);
  script.Dialog<TViewVcbDlg>([](TViewVcbDlg& f) {
    // Opened by the button there is no word to find, and the line from the visit before must not
    // linger.
    EXPECT_FALSE(f.current_line.has_value());
    return Answer::kOk;
  });
  vocabulary.ViewBtnClick();
}

// What the router asks of the program, as lines: the actions window with the table then current.
class SeenWindows final : public RecordWindows {
 public:
  explicit SeenWindows(const Project& project) : project_(project) {}
  // The current table is read at the moment of the call, so a router that showed the window first
  // and set the table afterwards would be caught.
  void ShowActions() override {
    shown.push_back("actions, table " + std::to_string(project_.tables.CurrentTable));
  }
  void ShowOptions() override { shown.push_back("options"); }
  std::vector<std::string> shown;

 private:
  const Project& project_;
};

TEST_F(OpenAtRecordTest, TheRouterOpensEveryKindOfTargetInItsEditorAtTheRecord) {
  // The script is passed twice because it is both the prompter for boxes and the host for dialogs.
  EditorSet editors(project, script, trace, script);
  SeenWindows windows(project);
  const OpenAtRecord router(editors, windows);
  struct Case {
    OpenTarget target;
    std::function<void()> expect;  // scripts the dialog the record shows in and checks it
    std::vector<std::string> windows;
  };
  const auto nothing = [] {};
  // The two numbers in a target are the record and a position: for an entry, 3 and 0 mean table 3,
  // entry 0, while a word uses the second number and leaves the first at 0.
  const Case cases[] = {
      {{OpenDialog::kNone, 2, 0}, nothing, {}},
      {{OpenDialog::kLocationText, 2, 0},
       [&] {
         script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
           EXPECT_EQ(f.caption, "Modify Location Text");
           EXPECT_EQ(f.location_number, "2");
           return Answer::kCancel;
         });
       },
       {}},
      {{OpenDialog::kConnections, 1, 0},
       [&] {
         script.Dialog<TChngCnctDlg>([](TChngCnctDlg& f) {
           EXPECT_EQ(f.location_number, "1");
           return Answer::kCancel;
         });
       },
       {}},
      {{OpenDialog::kObject, 3, 0},
       [&] {
         script.Dialog<TNewObjDlg>([](TNewObjDlg& f) {
           EXPECT_EQ(f.object_number, "3");
           return Answer::kCancel;
         });
       },
       {}},
      {{OpenDialog::kMessage, 7, 0},
       [&] {
         script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
           EXPECT_EQ(f.label, "Message:");
           EXPECT_EQ(f.location_number, "7");
           return Answer::kCancel;
         });
       },
       {}},
      {{OpenDialog::kIntMessage, 4, 0},
       [&] {
         script.Dialog<TModifyMessage>([](TModifyMessage& f) {
           EXPECT_EQ(f.message_number, "4");
           return Answer::kCancel;
         });
       },
       {}},
      {{OpenDialog::kTable, 3, 0}, nothing, {"actions, table 3"}},
      {{OpenDialog::kEntry, 3, 0},
       [&] {
         script.Dialog<TEnterEntryDlg>([](TEnterEntryDlg& f) {
           EXPECT_EQ(f.second_line, "\"GET LAMP\" in table 3");
           EXPECT_EQ(f.entry.text, "AT 2");
           return Answer::kCancel;
         });
       },
       {}},
      {{OpenDialog::kWord, 0, 3},
       [&] {
         script.Dialog<TViewVcbDlg>([](TViewVcbDlg& f) {
           EXPECT_EQ(f.current_line, 2u);  // AARDVARK, third as text
           return Answer::kOk;
         });
       },
       {}},
      {{OpenDialog::kStart, 0, 0}, nothing, {"options"}},
  };
  std::set<OpenDialog> kinds;
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.target.dialog));
    kinds.insert(c.target.dialog);
    windows.shown.clear();
    c.expect();
    EXPECT_EQ(router.Open(c.target), c.target.dialog != OpenDialog::kNone);
    // Checked in every pass so that a dialog that never came is charged to its own case and not
    // left in the queue for the next one.
    script.ExpectDone();
    EXPECT_EQ(windows.shown, c.windows);
  }
  // Since kinds is a set, a repeated kind cannot make up for a missing one; raising
  // kOpenDialogCount without adding a row fails here.
  EXPECT_EQ(kinds.size(), kOpenDialogCount) << "a kind of target without its case";
}

// What the editors report, as the workbench hears it.
class SeenFindings final : public FindingReport {
 public:
  // Joins the three values into one line; the view is copied into a string, since the text it
  // points to need not outlive the call.
  void EntryDoesNotCompile(Id table, std::string_view text, int position) override {
    seen.push_back(std::to_string(table) + " " + std::string(text) + " " +
                   std::to_string(position));
  }
  std::vector<std::string> seen;
};

TEST_F(OpenAtRecordTest, AnEntryThatDidNotCompileIsReportedUntilOneCompiles) {
  EditorSet editors(project, script, trace, script);
  // The inner lambda keeps its own copy of text, because it runs when ModifyEntry shows the form,
  // after typed has returned.
  const auto typed = [&](std::string text) {
    script.Dialog<TEnterEntryDlg>([text](TEnterEntryDlg& f) {
      f.entry.text = text;
      return Answer::kOk;
    });
  };
  SeenFindings none;
  editors.ReportFindings(none);
  EXPECT_TRUE(none.seen.empty());

  typed("AT 1 NOSUCH 1");
  script.ExpectBeep();
  editors.actions.ModifyEntry(3, 0);
  SeenFindings failed;
  editors.ReportFindings(failed);
  // The leading 3 is the table; the final 3 is the position, and NOSUCH is the third word of the
  // typed text.
  EXPECT_EQ(failed.seen, (std::vector<std::string>{"3 AT 1 NOSUCH 1 3"}));

  typed("AT 1");
  script.Box(InfoBox("Entry changed.", "Changed"));
  editors.actions.ModifyEntry(3, 0);
  // A new collector for each question, since seen only grows: the earlier one would still list the
  // old failure.
  SeenFindings mended;
  editors.ReportFindings(mended);
  EXPECT_TRUE(mended.seen.empty());
}

}  // namespace
}  // namespace fw
