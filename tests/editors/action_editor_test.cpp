// Sessions with the action tables editor: tables, the current table, and entries added, deleted
// and listed.
#include "editors/action_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "database/condacts.h"
#include "editors/editor_fixture.h"
#include "editors/entry_rules.h"

namespace fw {
namespace {

using testing::EditorTest;
using ::testing::ElementsAre;

// Shared by the tests for showing the window and for adding an entry, since both give this same
// notice when the game has no tables.
const MessageBox kNoTablesYet =
    InfoBox("There are no tables in this game yet.\n\rCreate a table before you can create entries",
            "Notice");
// Expected when CurrentTable names a table that is not in the collection. Viewing entries and
// adding an entry both give it.
const MessageBox kCurrentReset = InfoBox(
    "The 'Current' Table does not exist, and has\r\nbeen reset to the first table in the "
    "database.",
    "Notice");
const MessageBox kAdded = InfoBox("Entry added.", "Added");

// Looks the code up by name, so the tests hold no condact numbers. Data items that a condact does
// not use stay 0.
MGameCondAct Item(std::string_view name, Id data1 = 0, Id data2 = 0) {
  return MGameCondAct{FindCondAct(name), data1, data2};
}

// The tests queue the expected dialogs and boxes on the script first and then click. The handlers
// therefore run inside the click, where they check what the editor shows and type the user's
// answer.
class ActionEditorTest : public EditorTest {
 protected:
  // GET and TAKE share value 5, so they are synonyms, and a listing has to choose one of them. RED
  // is neither verb nor noun, which gives the noun box a known word to refuse.
  void SetUp() override {
    AddWord("GET", kVerb, 5);
    AddWord("TAKE", kVerb, 5);
    AddWord("LAMP", kNoun, 20);
    AddWord("RED", kAdjective, 2);
  }
  // Puts the table into the project without going through the editor. Tables stay in the order
  // they were added until something sorts them, and tests that work on entries set CurrentTable
  // themselves.
  void AddTable(Id number, std::vector<MGameTableEntry> entries = {}) {
    project.tables.AddTable(MGameTable{std::move(entries), number});
  }
  // The words are captured by value because the handler runs during a later click, when these
  // parameters no longer exist.
  void TypeVerbAndNoun(std::string verb, std::string noun) {
    script.Dialog<TNewEntryDlg>([verb, noun](TNewEntryDlg& f) {
      f.verb_box.text = verb;
      f.noun_box.text = noun;
      return Answer::kOk;
    });
  }
  void TypeEntry(std::string text, Answer answer = Answer::kOk) {
    script.Dialog<TEnterEntryDlg>([text, answer](TEnterEntryDlg& f) {
      f.entry.text = text;
      return answer;
    });
  }
  // Gives the numbers in stored order, not sorted, so a test can see when the collection has been
  // reordered.
  std::vector<Id> TableNumbers() const {
    std::vector<Id> out;
    for (const MGameTable& t : project.tables.Tables) out.push_back(t.TableNumber);
    return out;
  }
  // Reads the texts the editor last wrote, not the project, so a test can catch labels that lag
  // behind CurrentTable.
  std::vector<std::string> Labels() const {
    return {editor.current_table_label, editor.usage_label};
  }

  // One editor lives for the whole test, so text left in its dialogs by one click is still there
  // at the next.
  TActDlg editor{ctx};
};

// The table is added behind the editor's back, so the second FormShow has to read the project
// again for the labels to change from None to 3.
TEST_F(ActionEditorTest, ShowingTheWindowShowsTheCurrentTableOrTellsThereIsNone) {
  script.Box(kNoTablesYet);
  editor.FormShow();
  EXPECT_THAT(Labels(), ElementsAre("Current Table : None", "Usage : None"));
  AddTable(3);
  project.tables.CurrentTable = 3;
  editor.FormShow();
  EXPECT_THAT(Labels(), ElementsAre("Current Table : 3", "Usage : Normal"));
}

// Numbers 1 to 3 have fixed uses and the other numbers tried are user-defined, up to 65500, the
// highest a table can have. No table needs to exist, because UsageLabel takes just the number.
TEST_F(ActionEditorTest, UsageFollowsFromTheNumberAlone) {
  const std::vector<std::pair<Id, std::string>> cases = {{1, "Usage : Before User Input"},
                                                         {2, "Usage : After User Input"},
                                                         {3, "Usage : Normal"},
                                                         {4, "Usage : User-Defined"},
                                                         {65500, "Usage : User-Defined"}};
  for (const auto& [table, usage] : cases) EXPECT_EQ(UsageLabel(table), usage);
}

// With tables 1 and 3 present, the new one takes the free number 2. It is stored at the end all
// the same, so the view lists 1, 3, 2.
TEST_F(ActionEditorTest, NewTableFillsTheGapBecomesCurrentAndListsLastUntilASort) {
  AddTable(1);
  AddTable(3);
  script.Box(InfoBox("Table Created\r\nThe new table is now the CURRENT table.", "Table : 2"));
  editor.NewTableClick();
  EXPECT_EQ(project.tables.CurrentTable, 2);
  EXPECT_THAT(Labels(), ElementsAre("Current Table : 2", "Usage : After User Input"));
  script.Dialog<TViewInfoDlg>([](TViewInfoDlg& f) {
    EXPECT_EQ(f.caption, "View Table Information");
    EXPECT_EQ(f.first_heading, "Table Number");
    EXPECT_EQ(f.second_heading, "Number Of Entries");
    EXPECT_THAT(f.lines, ElementsAre("1\t\t\t0", "3\t\t\t0", "2\t\t\t0"));
    return Answer::kOk;
  });
  editor.ViewTableClick();

  // Adding an entry leaves the tables in number order, which moves table 2 from last place to
  // between 1 and 3.
  TypeVerbAndNoun("GET", "*");
  TypeEntry("DONE");
  script.Box(kAdded);
  editor.AddEntryClick();
  EXPECT_THAT(TableNumbers(), ElementsAre(1, 2, 3));
}

// With 1 to 65500 all in use there is no gap to fill, so the click gives the warning and the count
// stays as it was.
TEST_F(ActionEditorTest, NewTableWhenEveryNumberIsTaken) {
  // The loop ends because the limit, 65500, lies below 65535, the largest Id. With a limit of
  // 65535 the counter would wrap to 0 and never pass it.
  for (Id n = 1; n <= kMaxRecords; ++n) AddTable(n);
  script.Box(
      WarningBox("This game already contains 65500 Action\r\nTables, which is the maximum "
                 "allowed.\r\n\nA new table cannot be created.",
                 "Error"));
  editor.NewTableClick();
  EXPECT_EQ(project.tables.GetTableCount(), kMaxNumber);
}

// Number 2 lies between existing tables but names none. A refused number ends the click instead of
// asking again, so the second try needs its own SelTableClick.
TEST_F(ActionEditorTest, SelectTableNeedsAnExistingTable) {
  AddTable(1);
  AddTable(4);
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Enter Table Number");
    EXPECT_EQ(f.prompt, "Enter the table number you wish to be the CURRENT table.");
    f.number.text = "2";
    return Answer::kOk;
  });
  script.Box(WarningBox("The table specified does not exist.", "Error"));
  editor.SelTableClick();
  TypeNumber("4");
  script.Box(InfoBox("The current table is now table : 4", "Table Selected"));
  editor.SelTableClick();
  EXPECT_EQ(project.tables.CurrentTable, 4);
  EXPECT_THAT(Labels(), ElementsAre("Current Table : 4", "Usage : User-Defined"));
  // The typed number is that of an existing table, so only the Cancel answer can be what keeps
  // table 4 current.
  TypeNumber("1", Answer::kCancel);
  editor.SelTableClick();
  EXPECT_EQ(project.tables.CurrentTable, 4);
}

// Tries the three outcomes of a deletion in turn: 7 does not exist, 1 holds an entry and is
// refused, 2 is empty and goes. Deleting does not touch CurrentTable, which then names a missing
// table.
TEST_F(ActionEditorTest, DeletingTheCurrentTableLeavesItsNumberUntilViewEntriesResetsIt) {
  AddTable(1, {MGameTableEntry{{Item("DONE")}, 0, 0}});
  AddTable(2);
  project.tables.CurrentTable = 2;
  editor.FormShow();
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.prompt, "Enter the number of the table you wish to delete:");
    f.number.text = "7";
    return Answer::kOk;
  });
  script.Box(WarningBox("The table specified does not exist", "Error"));
  editor.DelTableClick();
  TypeNumber("1");
  script.Box(
      InfoBox("The table specified contains entries.\n\n\rDeletion of this table is not allowed.",
              "Notice"));
  editor.DelTableClick();
  TypeNumber("2");
  script.Box(InfoBox("The table specified has been deleted", "Table deleted"));
  editor.DelTableClick();
  EXPECT_THAT(TableNumbers(), ElementsAre(1));
  EXPECT_EQ(project.tables.CurrentTable, 2);
  EXPECT_THAT(Labels(), ElementsAre("Current Table : 2", "Usage : After User Input"));

  // The missing table is noticed here and CurrentTable becomes 1, the first table left. The labels
  // still say 2, because this path does not rewrite them; FormShow does.
  script.Box(kCurrentReset);
  editor.ViewEntriesClick();  // lists nothing this time
  EXPECT_EQ(project.tables.CurrentTable, 1);
  EXPECT_THAT(Labels(), ElementsAre("Current Table : 2", "Usage : After User Input"));
  editor.FormShow();
  EXPECT_THAT(Labels(), ElementsAre("Current Table : 1", "Usage : Before User Input"));
}

// The three commands word the same state differently, and the view of tables warns where the other
// two inform. The exact texts and box kinds are part of what is checked.
TEST_F(ActionEditorTest, AfterTheLastTableGoesTheEditorSpeaksAsInAGameWithoutTables) {
  AddTable(1);
  TypeNumber("1");
  script.Box(InfoBox("The table specified has been deleted", "Table deleted"));
  editor.DelTableClick();
  script.Box(InfoBox("There are no tables in the database!", "View Entries"));
  editor.ViewEntriesClick();
  script.Box(WarningBox("There are no tables in the game!", "View Tables"));
  editor.ViewTableClick();
  script.Box(kNoTablesYet);
  editor.FormShow();
}

// Follows one entry from words to stored values: TAKE gives 5, LAMP gives 20, and the text
// compiles to two condacts. The second click shows that success emptied all three boxes.
TEST_F(ActionEditorTest, AddEntryTracesTheWordsCompilesAndEmptiesTheFields) {
  AddTable(3);
  project.tables.CurrentTable = 3;
  script.Dialog<TNewEntryDlg>([](TNewEntryDlg& f) {
    EXPECT_EQ(f.caption, "New Action Table Entry");
    EXPECT_EQ(f.focus, TNewEntryDlg::Box::kVerb);
    f.verb_box.text = "TAKE";
    f.noun_box.text = "LAMP";
    return Answer::kOk;
  });
  script.Dialog<TEnterEntryDlg>([](TEnterEntryDlg& f) {
    EXPECT_EQ(f.caption, "Enter new Entry");
    EXPECT_EQ(f.second_line, "\"TAKE LAMP\" in table 3");
    f.entry.text = "AUTOG DONE";
    return Answer::kOk;
  });
  script.Box(kAdded);
  editor.AddEntryClick();
  const auto lines = trace.Take();
  // Stops the test if there are fewer than four lines, since the range built below would otherwise
  // run past the end. Lines after the fourth are not checked.
  ASSERT_GE(lines.size(), 4u);
  EXPECT_THAT(
      std::vector<std::string>(lines.begin(), lines.begin() + 4),
      ElementsAre("  Verb is TAKE", "  Noun is LAMP", "  Verb value is 5", "  Noun value is 20"));
  const MGameTableEntry& entry = project.tables.Tables[0].Table.at(0);
  EXPECT_EQ(entry.Verb, 5);
  EXPECT_EQ(entry.Noun, 20);
  ASSERT_EQ(entry.TableEntry.size(), 2u);
  EXPECT_EQ(entry.TableEntry[0].Code, FindCondAct("AUTOG"));

  script.Dialog<TNewEntryDlg>([](TNewEntryDlg& f) {
    EXPECT_EQ(f.verb_box.text, "");
    EXPECT_EQ(f.noun_box.text, "");
    f.verb_box.text = "#";
    f.noun_box.text = "*";
    return Answer::kOk;
  });
  // Cancelling here adds nothing, yet the four word lines are in the trace, so the words are
  // resolved and traced before any entry text is compiled. "#" has value 65535 and "*" has value
  // 0.
  script.Dialog<TEnterEntryDlg>([](TEnterEntryDlg& f) {
    EXPECT_EQ(f.entry.text, "");
    EXPECT_EQ(f.second_line, "\"# *\" in table 3");
    return Answer::kCancel;
  });
  editor.AddEntryClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  Verb is #", "  Noun is *", "  Verb value is 65535",
                                        "  Noun value is 0"));
}

// The four UTF-8 bytes must be reported as one character. The verb is checked before the noun, and
// each refusal opens the dialog again within the same click, with the focus on the refused box.
TEST_F(ActionEditorTest, VerbAndNounRefuseACharacterTheFilesCannotHold) {
  AddTable(3);
  project.tables.CurrentTable = 3;
  const std::string dragon = "\xF0\x9F\x90\x89";  // U+1F409
  TypeVerbAndNoun("GET" + dragon, "LAMP");
  script.Box(
      WarningBox("Verb: The character U+1F409 cannot be stored in the project files.", "Error"));
  // Capturing by reference works here because the handler runs inside AddEntryClick below, while
  // dragon is still in scope.
  script.Dialog<TNewEntryDlg>([&dragon](TNewEntryDlg& f) {
    EXPECT_EQ(f.focus, TNewEntryDlg::Box::kVerb);
    f.verb_box.text = "GET";
    f.noun_box.text = dragon;
    return Answer::kOk;
  });
  script.Box(
      WarningBox("Noun: The character U+1F409 cannot be stored in the project files.", "Error"));
  script.Dialog<TNewEntryDlg>([](TNewEntryDlg& f) {
    EXPECT_EQ(f.focus, TNewEntryDlg::Box::kNoun);
    return Answer::kCancel;
  });
  editor.AddEntryClick();
  EXPECT_EQ(project.tables.Tables[0].Table.size(), 0u);
}

// FROBNICATE is no condact, so compilation fails after AUTOG has been read; no part of the entry
// may be stored. The failure gives a beep and no box, and the next click finds the text as it was
// typed.
TEST_F(ActionEditorTest, AFailedCompilationBeepsAndKeepsEveryField) {
  AddTable(3);
  project.tables.CurrentTable = 3;
  TypeVerbAndNoun("GET", "LAMP");
  TypeEntry("AUTOG FROBNICATE");
  script.ExpectBeep();
  editor.AddEntryClick();
  EXPECT_EQ(project.tables.Tables[0].Table.size(), 0u);
  script.Dialog<TNewEntryDlg>([](TNewEntryDlg& f) {
    EXPECT_EQ(f.verb_box.text, "GET");
    EXPECT_EQ(f.noun_box.text, "LAMP");
    return Answer::kOk;
  });
  // An entry of blanks is refused with a box of its own, not with the beep of a failed
  // compilation.
  script.Dialog<TEnterEntryDlg>([](TEnterEntryDlg& f) {
    EXPECT_EQ(f.entry.text, "AUTOG FROBNICATE");
    f.entry.text = "   ";
    return Answer::kOk;
  });
  script.Box(WarningBox("The entry holds no conditions or actions.  Entry not added.", "Error"));
  editor.AddEntryClick();
  EXPECT_EQ(project.tables.Tables[0].Table.size(), 0u);
}

// A single click runs through six dialogs. A word that exists with another type is "not a verb",
// while an unknown word is "not found", and the noun is examined only once the verb passes.
TEST_F(ActionEditorTest, TheVerbAndNounBoxesKeepTheDialogOpenUntilBothPass) {
  AddTable(3);
  project.tables.CurrentTable = 3;
  TypeVerbAndNoun("LAMP", "FOO");  // the noun is not looked at while the verb fails
  script.Box(WarningBox("The word specified in the 'Verb' box is not a verb", "Error"));
  TypeVerbAndNoun("LEAP", "LAMP");
  script.Box(WarningBox("The word specified in the 'Verb' box was not found", "Word not found"));
  TypeVerbAndNoun("get", "LAMP");  // words compare case-sensitively
  script.Box(WarningBox("The word specified in the 'Verb' box was not found", "Word not found"));
  script.Dialog<TNewEntryDlg>([](TNewEntryDlg& f) {
    EXPECT_EQ(f.focus, TNewEntryDlg::Box::kVerb);
    f.verb_box.text = "GET";
    f.noun_box.text = "RED";
    return Answer::kOk;
  });
  script.Box(WarningBox("The word specified in the 'Noun' box is not a Noun", "Error"));
  // Only the noun is typed again. The verb box still holds GET from the dialog before, so the
  // check gets as far as the noun.
  script.Dialog<TNewEntryDlg>([](TNewEntryDlg& f) {
    EXPECT_EQ(f.focus, TNewEntryDlg::Box::kNoun);
    f.noun_box.text = "BLUE";
    return Answer::kOk;
  });
  script.Box(WarningBox("The word specified in the 'Noun' box was not found", "Word not found"));
  script.Press<TNewEntryDlg>(Answer::kCancel);
  editor.AddEntryClick();
  // Words are traced only after both boxes pass, so a session of refusals ending in Cancel leaves
  // no trace.
  EXPECT_TRUE(trace.lines.empty());
}

// The checks are for no tables at all, a current table that does not exist, and a full table. Each
// ends the click before the verb and noun are asked for.
TEST_F(ActionEditorTest, AddEntryChecksTheCurrentTableBeforeAskingAnything) {
  script.Box(kNoTablesYet);
  editor.AddEntryClick();

  AddTable(4);
  AddTable(6);
  // Number 5 names no table, so the first one, 4, becomes current. Unlike viewing entries, this
  // path also rewrites the labels at once.
  project.tables.CurrentTable = 5;
  script.Box(kCurrentReset);
  editor.AddEntryClick();
  EXPECT_EQ(project.tables.CurrentTable, 4);
  EXPECT_THAT(Labels(), ElementsAre("Current Table : 4", "Usage : User-Defined"));

  // Fills table 4, current since the reset, with 65500 empty entries directly, which spares adding
  // them through the dialogs.
  project.tables.Tables[0].Table.resize(kMaxRecords);
  script.Box(
      WarningBox("The current table already holds 65500 entries, which is the maximum "
                 "allowed.\r\nThe entry cannot be added.",
                 "Error"));
  editor.AddEntryClick();
}

// Adds a table whose entries share the noun LAMP but differ in verb, so a deletion has matches and
// near misses to tell apart. The data of the two MESSAGE entries sets them apart on screen.
class DeleteEntryTest : public ActionEditorTest {
 protected:
  // The base SetUp has to run as well, because it defines LAMP with the value 20 that these
  // entries use.
  void SetUp() override {
    ActionEditorTest::SetUp();
    // Entries for "*" LAMP (verb 0), "#" LAMP (65535) and GET LAMP, in this order.
    AddTable(3,
             {MGameTableEntry{{Item("DONE")}, 0, 20}, MGameTableEntry{{Item("AUTOG")}, 65535, 20},
              MGameTableEntry{{Item("MESSAGE", 1)}, 0, 20}, MGameTableEntry{{Item("AUTOD")}, 5, 20},
              MGameTableEntry{{Item("MESSAGE", 2)}, 0, 20}});
    // Added after table 3 so the stored order is 3, 1. A change to 1, 3 then shows that table 3
    // was moved.
    AddTable(1);
    project.tables.CurrentTable = 3;
  }
  // Expects the offer of an entry, shown by its first line, and answers it.
  void Offer(std::string first_line, Answer answer) {
    // Both values are captured by copy, since the handler runs during the later DelEntryClick. The
    // entries offered hold one condact each, hence the single line.
    script.Dialog<TMatchDialog>([first_line, answer](TMatchDialog& f) {
      EXPECT_EQ(f.verb, "*");
      EXPECT_EQ(f.noun, "LAMP");
      EXPECT_EQ(f.default_answer, Answer::kNo);
      EXPECT_THAT(f.lines, ElementsAre(first_line));
      return answer;
    });
  }
  // Finds the table by number, not by index, because a deletion changes its place. Table 3 must
  // exist, as the result is dereferenced at once.
  std::vector<Id> Verbs() const {
    std::vector<Id> out;
    for (const MGameTableEntry& e : project.tables.TableByNumber(3)->Table) out.push_back(e.Verb);
    return out;
  }
};

// "*" stands for the stored value 0 here and is no wildcard: the entries with verbs 65535 and 5
// also have LAMP but are not offered. After the last match the click ends without a message.
TEST_F(DeleteEntryTest, NoToEveryOfferDeletesNothingAndOffersEachMatchOnce) {
  script.Dialog<TNewEntryDlg>([](TNewEntryDlg& f) {
    EXPECT_EQ(f.caption, "Delete an Action Table Entry");
    EXPECT_EQ(f.line, "Enter the verb and noun for the entry to be deleted");
    f.verb_box.text = "*";
    f.noun_box.text = "LAMP";
    return Answer::kOk;
  });
  Offer("*          LAMP       DONE       ", Answer::kNo);
  Offer("*          LAMP       MESSAGE    1", Answer::kNo);
  Offer("*          LAMP       MESSAGE    2", Answer::kNo);
  editor.DelEntryClick();
  EXPECT_THAT(Verbs(), ElementsAre(0, 65535, 0, 5, 0));
  EXPECT_THAT(TableNumbers(), ElementsAre(3, 1));
}

// Compares the condacts and not just the verbs, because an entry that lost its items would still
// show the right verb. The third of five entries is deleted, leaving DONE, AUTOG, AUTOD and the
// second MESSAGE.
TEST_F(DeleteEntryTest, TheEntriesKeptBeforeTheFirstDeletedOneKeepTheirItems) {
  TypeVerbAndNoun("*", "LAMP");
  Offer("*          LAMP       DONE       ", Answer::kNo);
  Offer("*          LAMP       MESSAGE    1", Answer::kYes);
  Offer("*          LAMP       MESSAGE    2", Answer::kNo);
  editor.DelEntryClick();
  std::vector<std::vector<int>> codes;
  for (const MGameTableEntry& e : project.tables.TableByNumber(3)->Table) {
    codes.emplace_back();
    for (const MGameCondAct& item : e.TableEntry) codes.back().push_back(item.Code);
  }
  EXPECT_THAT(codes,
              ElementsAre(ElementsAre(FindCondAct("DONE")), ElementsAre(FindCondAct("AUTOG")),
                          ElementsAre(FindCondAct("AUTOD")), ElementsAre(FindCondAct("MESSAGE"))));
}

// From verbs 0, 65535, 0, 5, 0 the first Yes leaves 65535, 0, 5, 0. The No passes over the match
// now at index 1, and the last Yes leaves 65535, 0, 5. The search has to allow for entries moving
// up after each deletion.
TEST_F(DeleteEntryTest, EachYesDeletesTheEntryShownAndTheNextMatchIsOfferedInItsPlace) {
  TypeVerbAndNoun("*", "LAMP");
  Offer("*          LAMP       DONE       ", Answer::kYes);
  Offer("*          LAMP       MESSAGE    1", Answer::kNo);
  Offer("*          LAMP       MESSAGE    2", Answer::kYes);
  editor.DelEntryClick();
  EXPECT_THAT(Verbs(), ElementsAre(65535, 0, 5));
  // A deletion moves the current table to the end of the collection until the next sort.
  EXPECT_THAT(TableNumbers(), ElementsAre(1, 3));

  // The dialog is left for adding again, its boxes empty.
  script.Dialog<TNewEntryDlg>([](TNewEntryDlg& f) {
    // After a deletion the caption is this text without spaces, while a dialog not yet used for
    // deleting has "New Action Table Entry". Both are matched exactly.
    EXPECT_EQ(f.caption, "NewActionTableEntry");
    EXPECT_EQ(f.line, "Enter the verb and noun for the new entry");
    EXPECT_EQ(f.verb_box.text, "");
    EXPECT_EQ(f.noun_box.text, "");
    return Answer::kCancel;
  });
  editor.AddEntryClick();
}

// The only GET entry has the noun LAMP, and "*" does not match it, so the user is told there is
// none. An entry with both values 0 and no items looks the same as an empty search result, so it
// is neither offered nor deleted, only traced.
TEST_F(DeleteEntryTest, NoMatchIsToldAndAnEntryLikeNoneAtAllIsTraced) {
  TypeVerbAndNoun("GET", "*");
  script.Box(InfoBox("There are no entries in this table with that Verb and Noun", "Notice"));
  editor.DelEntryClick();

  project.tables.GetTableAt(0).Table.push_back(MGameTableEntry{{}, 0, 0});  // "*" "*", no items
  TypeVerbAndNoun("*", "*");
  editor.DelEntryClick();
  EXPECT_THAT(trace.lines,
              ElementsAre("DelEntry potentially failed after GetEntryFromVerbAndNoun"));
}

// An entry's words stand on its first line and its further condacts leave those columns blank.
// Names are padded to ten characters plus a space, so the eleven letters of PREPOSITION push its
// number one place to the right.
TEST_F(ActionEditorTest, ViewEntriesListsEveryItemInItsColumns) {
  AddWord("IN", kPreposition, 7);
  AddTable(3);
  project.tables.CurrentTable = 3;
  script.Box(InfoBox("This table has no entries.", "View Entries"));
  editor.ViewEntriesClick();

  // Verb 5 is listed as TAKE, the later of its two synonyms, and the noun column is blank for 99.
  // The preposition's data item shows as 7 although the word IN has that value.
  project.tables.GetTableAt(0).Table = {
      MGameTableEntry{{Item("PREPOSITION", 7), Item("LET", 30, 65535), Item("DONE")}, 5, 0},
      MGameTableEntry{{Item("AT", 12)}, 65535, 99}};  // no noun has value 99
  script.Dialog<TViewInfoDlg>([](TViewInfoDlg& f) {
    EXPECT_EQ(f.caption, "View Table Entries");
    EXPECT_EQ(f.first_heading, "");
    EXPECT_EQ(f.second_heading, "");
    EXPECT_THAT(f.lines, ElementsAre("TAKE       *          PREPOSITION 7",
                                     "                      LET        30 65535",
                                     "                      DONE       ", " ",
                                     "#                     AT         12", " ",
                                     "---------------------------------------"));
    return Answer::kOk;
  });
  editor.ViewEntriesClick();

  // Listing entries blanked both headings, so this view has to set them again. They now end in
  // colons, unlike those of a first view of the tables.
  script.Dialog<TViewInfoDlg>([](TViewInfoDlg& f) {
    EXPECT_EQ(f.caption, "View Table Information");
    EXPECT_EQ(f.first_heading, "Table Number:");
    EXPECT_EQ(f.second_heading, "Number of Entries:");
    EXPECT_THAT(f.lines, ElementsAre("3\t\t\t2"));
    return Answer::kOk;
  });
  editor.ViewTableClick();
}

// No box or dialog is queued, so the click is expected to open none, and it leaves no trace
// either.
TEST_F(ActionEditorTest, ModifyEntryDoesNothing) {
  AddTable(3);
  editor.ModEntryClick();
  EXPECT_TRUE(trace.lines.empty());
}

}  // namespace
}  // namespace fw
