// Every handler that changes the project tells exactly one named edit once the change is whole,
// and none when the author cancels or the handler refuses; what the edit changed, taken at that
// moment, undoes it and does it again byte for byte.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "database/condacts.h"
#include "editors/edit_recorder.h"
#include "editors/editor_fixture.h"
#include "editors/editor_set.h"

namespace fw {
namespace {

using testing::EditorTest;
using testing::EditRecorder;
using testing::Script;

// One row of the test table. The test runs author first, which only queues the answers in the
// script, then act, which calls the handler that uses them up, and at last compares names with
// what the recorder heard.
struct EditCase {
  const char* what;
  std::function<void(Script&)> author;  // what the author is shown and does, in order
  std::function<void(EditorSet&)> act;
  std::vector<std::string> names;  // the edits told; none for a cancel or a refusal
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// EditCase. Without it a failing case would be printed as raw bytes instead of its description.
void PrintTo(const EditCase& c, std::ostream* os) { *os << c.what; }

// Queues an answer to the number dialog. The lambda holds copies because it runs later, when the
// handler opens the dialog and these parameters are gone. The text is filled in even when the
// answer is kCancel, so a cancelled case shows that typed input is dropped.
void TypeNumber(Script& s, std::string text, Answer answer = Answer::kOk) {
  s.Dialog<TEnterNumberDlg>([text, answer](TEnterNumberDlg& f) {
    f.number.text = text;
    return answer;
  });
}
void TypeWord(Script& s, std::string word, std::string type, std::string value,
              Answer answer = Answer::kOk) {
  s.Dialog<TAddWordDlg>([=](TAddWordDlg& f) {
    f.word.text = word;
    f.type.text = type;
    f.value.text = value;
    return answer;
  });
}
void TypeDelete(Script& s, std::string word) {
  s.Dialog<TDelWordDlg>([word](TDelWordDlg& f) {
    f.word.text = word;
    return Answer::kOk;
  });
}
// Serves both the location cases and the message cases, since both editors ask for their text
// through TChangeLocDlg; internal messages use TModifyMessage instead, as TypeIntText does.
void TypeText(Script& s, std::string text, Answer answer = Answer::kOk) {
  s.Dialog<TChangeLocDlg>([text, answer](TChangeLocDlg& f) {
    f.memo.text = text;
    return answer;
  });
}
void TypeIntText(Script& s, std::string text, Answer answer = Answer::kOk) {
  s.Dialog<TModifyMessage>([text, answer](TModifyMessage& f) {
    f.text.text = text;
    return answer;
  });
}
void TypeVerbAndNoun(Script& s, std::string verb, std::string noun) {
  s.Dialog<TNewEntryDlg>([verb, noun](TNewEntryDlg& f) {
    f.verb_box.text = verb;
    f.noun_box.text = noun;
    return Answer::kOk;
  });
}
void TypeEntry(Script& s, std::string text) {
  s.Dialog<TEnterEntryDlg>([text](TEnterEntryDlg& f) {
    f.entry.text = text;
    return Answer::kOk;
  });
}
// NORTH is used by object 2, by location 1's exit and by an entry: each stage asks.
void DeleteNorth(Script& s, Answer at_entries) {
  // The stages come in a fixed order: objects, connections, entries. Answering kNo at the last one
  // leaves the first two already cleared, so that case expects a "Clear word" edit, where kYes
  // expects a single "Delete word" edit covering all three stages.
  TypeDelete(s, "NORTH");
  s.Press<TClashDlg>(Answer::kYes);
  s.AnyBox();              // the objects were reset
  s.AnyBox(Answer::kYes);  // reset the connections?
  s.AnyBox();              // they were reset
  s.AnyBox(at_entries);    // delete the entries?
  s.AnyBox();              // deleted, or not
}
// Location 2 is object 1's starting location and location 1 leads to it.
void DeleteLocation2(Script& s, Answer at_confirm) {
  TypeNumber(s, "2");
  // Both uses are cleared before the final question, so a kCancel there still leaves a changed
  // project, and one "Clear location 2" edit has to tell it.
  s.AnyBox(Answer::kYes);  // clear the starting locations?
  s.AnyBox();
  s.AnyBox(Answer::kYes);  // break the links?
  s.AnyBox();
  s.AnyBox(at_confirm);  // are you sure?
}
// Takes one answer for each entry that matches GET LAMP. The fixture's table 1 holds two of them,
// so the lists passed here have two answers; adding or removing such an entry in SetUp means
// changing those lists.
void AnswerMatches(Script& s, std::vector<Answer> answers) {
  TypeVerbAndNoun(s, "GET", "LAMP");
  for (Answer a : answers) s.Press<TMatchDialog>(a);
}

// Each case starts from the project that SetUp builds, so the numbers in the names follow from it:
// three locations make the new one 4, and two objects, messages, internal messages or tables make
// the new one 3.
const EditCase kCases[] = {
    // Vocabulary.
    {"add a word",
     [](Script& s) { TypeWord(s, "LANTERN", "Noun", "30"); },
     [](EditorSet& e) { e.vocabulary.NewWordBtnClick(); },
     {"Add word LANTERN (Noun 30)"}},
    {"add a word, cancelled",
     [](Script& s) { TypeWord(s, "LANTERN", "Noun", "30", Answer::kCancel); },
     [](EditorSet& e) { e.vocabulary.NewWordBtnClick(); },
     {}},
    {"add a word that is there: refused, then cancelled",
     [](Script& s) {
       // LAMP is already in the fixture's vocabulary. After the refusal box the word dialog comes
       // up again, so the author must cancel it for the handler to end.
       TypeWord(s, "LAMP", "Noun", "30");
       s.AnyBox();
       s.Press<TAddWordDlg>(Answer::kCancel);
     },
     [](EditorSet& e) { e.vocabulary.NewWordBtnClick(); },
     {}},
    {"delete a word and every use of it",
     [](Script& s) { DeleteNorth(s, Answer::kYes); },
     [](EditorSet& e) { e.vocabulary.DelWordBtnClick(); },
     {"Delete word NORTH"}},
    {"delete a word refused at the entries: the uses cleared before stay",
     [](Script& s) { DeleteNorth(s, Answer::kNo); },
     [](EditorSet& e) { e.vocabulary.DelWordBtnClick(); },
     {"Clear word NORTH from the objects and the connections"}},
    {"delete a word refused at the first stage",
     [](Script& s) {
       TypeDelete(s, "NORTH");
       // A kNo at the first question stops before anything is cleared, so unlike a refusal at the
       // entries no edit is told.
       s.Press<TClashDlg>(Answer::kNo);
       s.AnyBox();
     },
     [](EditorSet& e) { e.vocabulary.DelWordBtnClick(); },
     {}},
    {"delete a word that is not there",
     [](Script& s) {
       TypeDelete(s, "NOPE");
       s.AnyBox();
     },
     [](EditorSet& e) { e.vocabulary.DelWordBtnClick(); },
     {}},

    // Locations.
    {"add a location",
     [](Script& s) { TypeText(s, "A garden"); },
     [](EditorSet& e) { e.locations.NewLocClick(); },
     {"Add location 4"}},
    {"add a location, cancelled",
     [](Script& s) { TypeText(s, "A garden", Answer::kCancel); },
     [](EditorSet& e) { e.locations.NewLocClick(); },
     {}},
    {"change a location's text",
     [](Script& s) {
       TypeNumber(s, "2");
       TypeText(s, "A damp cellar");
     },
     [](EditorSet& e) { e.locations.ChngLocClick(); },
     {"Change the text of location 2"}},
    {"delete a location and what leads to it",
     [](Script& s) { DeleteLocation2(s, Answer::kOk); },
     [](EditorSet& e) { e.locations.DelLocClick(); },
     {"Delete location 2"}},
    {"delete a location, cancelled at the end: the uses cleared before stay",
     [](Script& s) { DeleteLocation2(s, Answer::kCancel); },
     [](EditorSet& e) { e.locations.DelLocClick(); },
     {"Clear location 2 from the objects' starting locations and the other locations' exits"}},
    {"delete a location, cancelled at its number",
     [](Script& s) { TypeNumber(s, "2", Answer::kCancel); },
     [](EditorSet& e) { e.locations.DelLocClick(); },
     {}},

    // Connections.
    {"change a location's connections",
     [](Script& s) {
       TypeNumber(s, "3");
       s.Dialog<TChngCnctDlg>([](TChngCnctDlg& f) {
         // Location 3 starts with no exits, so sending its second row to location 1 is a real
         // change; the recorder fails an edit that leaves the files as they were.
         f.rows[1].destination.text = "1";
         return Answer::kOk;
       });
     },
     [](EditorSet& e) { e.connections.ChngCnctClick(); },
     {"Change the connections of location 3"}},
    {"change a location's connections, cancelled",
     [](Script& s) {
       TypeNumber(s, "3");
       s.Press<TChngCnctDlg>(Answer::kCancel);
     },
     [](EditorSet& e) { e.connections.ChngCnctClick(); },
     {}},

    // Objects.
    {"add an object",
     [](Script& s) {
       s.Dialog<TNewObjDlg>([](TNewObjDlg& f) {
         f.short_name.text = "a rope";
         f.description.text = "Frayed.";
         return Answer::kOk;
       });
       s.AnyBox();
     },
     [](EditorSet& e) { e.objects.NewObjectClick(); },
     {"Add object 3 (a rope)"}},
    {"change an object",
     [](Script& s) {
       TypeNumber(s, "1");
       s.Dialog<TNewObjDlg>([](TNewObjDlg& f) {
         f.weight.text = "5";
         return Answer::kOk;
       });
       s.AnyBox();
     },
     [](EditorSet& e) { e.objects.ChngObjectClick(); },
     {"Change object 1"}},
    {"delete an object",
     [](Script& s) {
       TypeNumber(s, "2");
       s.AnyBox(Answer::kOk);
     },
     [](EditorSet& e) { e.objects.DelObjectClick(); },
     {"Delete object 2"}},
    {"delete an object, cancelled",
     [](Script& s) {
       TypeNumber(s, "2");
       s.AnyBox(Answer::kCancel);
     },
     [](EditorSet& e) { e.objects.DelObjectClick(); },
     {}},

    // Messages.
    {"add a message",
     [](Script& s) { TypeText(s, "Welcome"); },
     [](EditorSet& e) { e.messages.NewMessageClick(); },
     {"Add message 3"}},
    {"change a message",
     [](Script& s) {
       TypeNumber(s, "1");
       TypeText(s, "Hi there");
     },
     [](EditorSet& e) { e.messages.ModifyMessageClick(); },
     {"Change the text of message 1"}},
    {"delete a message",
     [](Script& s) {
       TypeNumber(s, "2");
       s.AnyBox(Answer::kOk);
     },
     [](EditorSet& e) { e.messages.DelMessageClick(); },
     {"Delete message 2"}},
    {"delete a message, cancelled",
     [](Script& s) {
       TypeNumber(s, "2");
       s.AnyBox(Answer::kCancel);
     },
     [](EditorSet& e) { e.messages.DelMessageClick(); },
     {}},

    // Internal messages.
    {"add an internal message",
     [](Script& s) { TypeIntText(s, "Nothing happens."); },
     [](EditorSet& e) { e.int_messages.NewMsgClick(); },
     {"Add internal message 3"}},
    {"change an internal message",
     [](Script& s) {
       TypeNumber(s, "2");
       TypeIntText(s, "Done.");
     },
     [](EditorSet& e) { e.int_messages.ChngMsgClick(); },
     {"Change internal message 2"}},
    {"change an internal message, cancelled",
     [](Script& s) {
       TypeNumber(s, "2");
       TypeIntText(s, "Done.", Answer::kCancel);
     },
     [](EditorSet& e) { e.int_messages.ChngMsgClick(); },
     {}},

    // Action tables and their entries.
    {"add a table",
     [](Script& s) { s.AnyBox(); },
     [](EditorSet& e) { e.actions.NewTableClick(); },
     {"Add table 3"}},
    {"delete an empty table",
     [](Script& s) {
       // Table 2 is the fixture's empty table. Table 1 holds four entries and serves the refusal
       // case that follows.
       TypeNumber(s, "2");
       s.AnyBox();
     },
     [](EditorSet& e) { e.actions.DelTableClick(); },
     {"Delete table 2"}},
    {"delete a table that holds entries: refused",
     [](Script& s) {
       TypeNumber(s, "1");
       s.AnyBox();
     },
     [](EditorSet& e) { e.actions.DelTableClick(); },
     {}},
    {"select a table: no change of the game",
     [](Script& s) {
       // The fixture's current table is 1, so this selects another one. No edit is expected, and
       // the recorder also checks that the saved files are the same as at Start, so the selection
       // must not alter the tables' bytes.
       TypeNumber(s, "2");
       s.AnyBox();
     },
     [](EditorSet& e) { e.actions.SelTableClick(); },
     {}},
    {"add an entry",
     [](Script& s) {
       TypeVerbAndNoun(s, "GET", "ROPE");
       TypeEntry(s, "DONE");
       s.AnyBox();
     },
     [](EditorSet& e) { e.actions.AddEntryClick(); },
     {"Add entry GET ROPE to table 1"}},
    {"add an entry that does not compile",
     [](Script& s) {
       TypeVerbAndNoun(s, "GET", "ROPE");
       TypeEntry(s, "NOSUCH");
       // Text that does not compile is answered with a beep, where the entry that compiles is
       // answered with a box.
       s.ExpectBeep();
     },
     [](EditorSet& e) { e.actions.AddEntryClick(); },
     {}},
    {"change an entry",
     [](Script& s) {
       // GET ROPE stands at index 1 of table 1, counting from 0, and holds DONE. ModifyEntry(1, 1)
       // reaches it without a verb and noun dialog, so only the entry text is typed.
       TypeEntry(s, "DESC DONE");
       s.AnyBox();
     },
     [](EditorSet& e) { e.actions.ModifyEntry(1, 1); },
     {"Change entry GET ROPE in table 1"}},
    {"delete one of two matching entries",
     [](Script& s) {
       AnswerMatches(s, {Answer::kNo, Answer::kYes});
     },
     [](EditorSet& e) { e.actions.DelEntryClick(); },
     {"Delete entry GET LAMP from table 1"}},
    {"delete both matching entries",
     [](Script& s) {
       // Two deletions made by one click are still one edit, with the count in its name, so a
       // single undo must bring both entries back.
       AnswerMatches(s, {Answer::kYes, Answer::kYes});
     },
     [](EditorSet& e) { e.actions.DelEntryClick(); },
     {"Delete 2 entries GET LAMP from table 1"}},
    {"delete no matching entry",
     [](Script& s) {
       AnswerMatches(s, {Answer::kNo, Answer::kNo});
     },
     [](EditorSet& e) { e.actions.DelEntryClick(); },
     {}},
};

// Builds an entry with a single condact whose two remaining numbers are 0. The condact list comes
// first in MGameTableEntry, so the arguments are reordered here.
MGameTableEntry Entry(Id verb, Id noun, std::string_view item) {
  return MGameTableEntry{{MGameCondAct{FindCondAct(item), 0, 0}}, verb, noun};
}

class NamedEditTest : public EditorTest, public ::testing::WithParamInterface<EditCase> {
 protected:
  // Builds a small game whose parts refer to each other, so that deleting a word or a location
  // meets a use at each stage. The values are tied together: changing one here can change which
  // questions the scripted cases are asked.
  void SetUp() override {
    AddWord("NORTH", kNoun, 1);
    AddWord("SOUTH", kNoun, 2);
    AddWord("GET", kVerb, 5);
    AddWord("LAMP", kNoun, 20);
    AddWord("ROPE", kNoun, 21);
    AddWord("RED", kAdjective, 3);
    // Exits fill the slots from the first, and the word valued 1 goes with slot 0. The Hall
    // therefore leads NORTH to location 2, while the Cellar's leading 0 leaves NORTH empty and
    // puts location 1 in the second slot.
    AddLocation(1, "Hall", {2});
    AddLocation(2, "Cellar", {0, 1});
    AddLocation(3, "Attic");
    GameObject& lamp = AddObject(1, "a lamp");
    lamp.Noun = 20;
    lamp.Adjective = 3;
    // Starting the lamp in location 2 gives DeleteLocation2 its first question.
    lamp.StartLoc = 2;
    GameObject& door = AddObject(2, "a door");
    // Noun 1 is NORTH, which makes the door the object that DeleteNorth resets.
    door.Noun = 1;
    door.StartLoc = 3;
    project.messages.Append({1, "Hello"});
    project.messages.Append({2, "Bye"});
    project.int_messages.AddMessage(1, "You can't.");
    project.int_messages.AddMessage(2, "OK.");
    // Verb 5 with noun 20 is GET LAMP, present twice with different condacts, and 5 with 21 is GET
    // ROPE. The last entry has verb 1, the value of NORTH, and is the use found at the entries
    // stage.
    project.tables.AddTable(MGameTable{
        {Entry(5, 20, "DONE"), Entry(5, 21, "DONE"), Entry(5, 20, "DESC"), Entry(1, 0, "DONE")},
        1});
    project.tables.AddTable(MGameTable{{}, 2});
    // The entry cases that ask for a verb and a noun never name a table, so their expected "table
    // 1" comes from this selection.
    project.tables.CurrentTable = 1;
    // The recorder was constructed before SetUp ran, when the project was still empty. Starting
    // again takes the filled project as the baseline; otherwise the first edit would also contain
    // the whole fixture.
    recorder.Start();
  }

  // Declared before editors, which is given its address; members are built in declaration order
  // and destroyed in reverse, so the recorder outlives its user.
  EditRecorder recorder{project};
  EditorSet editors{project, script, trace, script, &recorder};
};

TEST_P(NamedEditTest, OneNamedEditPerActionThatUndoesAndRedoesByteForByte) {
  const EditCase& c = GetParam();
  c.author(script);
  c.act(editors);
  // Checked here, before the edits are compared, so that an unused answer is reported next to its
  // effect; TearDown checks again.
  script.ExpectDone();
  // Compares the whole list, so an extra edit, a missing one or a different wording fails, and an
  // empty list demands silence.
  EXPECT_EQ(recorder.Names(), c.names);
  recorder.ExpectEachUndoneAndRedone();
}

// GoogleTest accepts only letters, digits and underscores in these names and needs them unique.
// "add a word, cancelled" becomes "add_a_word__cancelled", so two descriptions that differ only in
// punctuation would collide.
std::string CaseName(const ::testing::TestParamInfo<EditCase>& info) {
  std::string name;
  for (const char* c = info.param.what; *c != '\0'; ++c) {
    // The cast matters because isalnum is undefined for negative values other than EOF, which a
    // plain char can hold.
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
}

INSTANTIATE_TEST_SUITE_P(EveryHandler, NamedEditTest, ::testing::ValuesIn(kCases), CaseName);

}  // namespace
}  // namespace fw
