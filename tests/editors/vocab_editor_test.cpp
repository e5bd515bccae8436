// Sessions with the vocabulary editor: adding, listing and deleting words, and the three stages
// that clear what a deleted word leaves pointing at nothing.
#include "editors/vocab_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <vector>

#include "core/scratch_dir.h"
#include "database/condacts.h"
#include "editors/editor_fixture.h"

namespace fw {
namespace {

using testing::EditorTest;
using ::testing::ElementsAre;

// The box texts break their lines with \n\r, in that order, and that belongs to the expectation.
// On screen the same texts come back with a plain \n, which is how the window tests spell them.
const MessageBox kWordInVocab = PlainBox("Word Entered is already in Vocabulary", "Error");
const MessageBox kInvalidType = PlainBox("Invalid Word Type", "Error");
const MessageBox kObjectsReset = InfoBox(
    "If the noun or adjective field of an object referenced this word,\n\rit has been reset.",
    "Information");
const MessageBox kAskConnections = QuestionBox(
    "The word you are about to delete is a movement noun,\n\rwhich has no synonyms, and is used "
    "to indicate an exit\n\rfrom one or more locations, in the connections table.\n\n\rDeleting "
    "this word would reset the connections.\n\n\rDo you want to delete this word?",
    "Question");
const MessageBox kConnectionsReset =
    InfoBox("Any connections which used this word have been reset", "Information");
const MessageBox kAskEntries = QuestionBox(
    "The word you are about to delete is used in one or\n\rmore of the Action Tables in this "
    "game, either as\n\rthe verb or noun of an entry, or is referenced by\n\rone of the "
    "Vocabulary conditions, such as 'ADJECT1'\n\rDeleting this word would delete the entries "
    "concerned.\n\n\rDo you want to delete this word?",
    "Question");
const MessageBox kDeleted = InfoBox("Word Deleted", "Information");
const MessageBox kNotDeleted = InfoBox("Word NOT Deleted", "Information");

// The default item DONE refers to no word, so an entry made from two arguments matches a word by
// its verb or noun alone. Tests of the conditions pass their own items.
MGameTableEntry Entry(Id verb, Id noun,
                      std::vector<MGameCondAct> items = {{CodeOf("DONE"), 0, 0}}) {
  // The struct takes its items first, so the order here differs from that of the parameters.
  return MGameTableEntry{std::move(items), verb, noun};
}

// Each test queues the expected dialogs and boxes in `script`, then calls a button handler, which
// uses them up in the order queued. Project data is set up directly, so a test can build states
// that the dialogs would refuse.
class VocabEditorTest : public EditorTest {
 protected:
  // Answers one showing of the add dialog. A refused OK shows the dialog again within the same
  // click, so a test calls this once for each try.
  void TypeWord(std::string word, std::string type, std::string value) {
    // Captured by copy, because the lambda runs only when the editor shows the dialog, after this
    // helper has returned.
    script.Dialog<TAddWordDlg>([=](TAddWordDlg& f) {
      f.word.text = word;
      f.type.text = type;
      f.value.text = value;
      return Answer::kOk;
    });
  }
  // Answers one showing of the delete dialog. A refusal here ends the click, so unlike the add
  // dialog it needs no further answer queued.
  void TypeDelete(std::string word) {
    script.Dialog<TDelWordDlg>([word](TDelWordDlg& f) {
      f.word.text = word;
      return Answer::kOk;
    });
  }
  // The words as "TEXT value Type" lines, in list order.
  std::string Words() const { return project.vocabulary.Serialize(); }
  // Nouns in list order, one for each object; 0 stands for a noun that has been reset.
  std::vector<Id> ObjectNouns() const {
    std::vector<Id> out;
    for (const GameObject& o : project.objects.All()) out.push_back(o.Noun);
    return out;
  }
  // One count for each table, in the order added. A table that loses its last entry still counts,
  // as 0.
  std::vector<std::size_t> EntryCounts() const {
    std::vector<std::size_t> out;
    for (const MGameTable& t : project.tables.Tables) out.push_back(t.Table.size());
    return out;
  }

  // One editor serves the whole test, so what it keeps between clicks, such as the text of the
  // delete field, carries over from one step to the next.
  TVocabDlg editor{ctx};
};

TEST_F(VocabEditorTest, AddsAWordAndEmptiesTheDialogForItsNextShowing) {
  script.Dialog<TAddWordDlg>([](TAddWordDlg& f) {
    EXPECT_EQ(f.caption, "Add a new word");
    EXPECT_EQ(f.word.text, "");
    EXPECT_EQ(f.type.text, "");
    EXPECT_EQ(f.value.text, "1");  // only the first showing offers 1
    f.word.text = "LAMP";
    f.type.text = "nOUN";  // any mix of capitals names the type
    f.value.text = "20";
    return Answer::kOk;
  });
  // The answers must be queued before the click, since the handler runs the whole session before
  // it returns.
  editor.NewWordBtnClick();
  EXPECT_EQ(Words(), "LAMP 20 Noun\r\n");

  // The second showing starts empty, so leaving the value untyped fails its conversion.
  script.Dialog<TAddWordDlg>([](TAddWordDlg& f) {
    EXPECT_EQ(f.word.text, "");
    EXPECT_EQ(f.type.text, "");
    EXPECT_EQ(f.value.text, "");
    f.word.text = "GET";
    f.type.text = "Verb";
    return Answer::kOk;
  });
  // The empty value is met only after OK was accepted. The error ends the session: no further
  // showing is queued and GET is not added.
  script.Box(MessageBox{"'' is not a valid integer value", "Error", Icon::kError, Buttons::kOk});
  editor.NewWordBtnClick();
  EXPECT_EQ(Words(), "LAMP 20 Noun\r\n");
}

// Four tries within one click. The first fails both checks and shows both boxes, the second only
// the duplicate check, the third only the type check, and the fourth passes.
TEST_F(VocabEditorTest, BothChecksRunAndKeepTheDialogOpenUntilCorrected) {
  AddWord("LAMPLIGHTE", kNoun, 3);
  // Twelve letters would be stored as the ten of the word already there.
  TypeWord("LAMPLIGHTER1", "Thing", "4");
  script.Box(kWordInVocab);
  script.Box(kInvalidType);
  TypeWord("LAMPLIGHTER1", "Noun", "4");
  script.Box(kWordInVocab);
  TypeWord("LANTERN", "", "4");
  script.Box(kInvalidType);
  TypeWord("LANTERNLIGHT", "adjective", "4");
  // LANTERNLIGHT is accepted and cut to its first ten letters, LANTERNLIG; the type typed in small
  // letters is stored as Adjective.
  editor.NewWordBtnClick();
  EXPECT_EQ(Words(), "LAMPLIGHTE 3 Noun\r\nLANTERNLIG 4 Adjective\r\n");
}

// An empty word is not treated like a wrong one: after the warning the dialog is not shown again,
// so a single answer is enough.
TEST_F(VocabEditorTest, AnEmptyWordClosesTheDialogWithNothingAdded) {
  TypeWord("", "Verb", "5");
  script.Box(WarningBox("Word has no letters!  Not created", "Error"));
  editor.NewWordBtnClick();
  EXPECT_EQ(project.vocabulary.Count(), 0u);
}

TEST_F(VocabEditorTest, RefusesWordsTheVocabularyFileCouldNotHoldAndKeepsTheDialogOpen) {
  TypeWord("BIG LAMP", "Noun", "5");
  // A line of the file is text, value and type with blanks between them, so a blank inside the
  // word would shift the fields.
  script.Box(
      WarningBox("Word: A word cannot hold a blank or a line break; the vocabulary file "
                 "could not read it back.",
                 "Error"));
  TypeWord("\xE4\xB8\xAD", "Noun", "5");  // a character outside Windows-1252
  script.Box(
      WarningBox("Word: The character U+4E2D cannot be stored in the project files.", "Error"));
  // Typed as two bytes of UTF-8 and stored as the single Windows-1252 byte C9.
  TypeWord("CAF\xC3\x89", "Noun", "5");  // É is a Windows-1252 letter
  editor.NewWordBtnClick();
  EXPECT_EQ(Words(), "CAF\xC9 5 Noun\r\n");

  // A blank past the tenth letter is cut off with the rest, so the stored word holds none.
  TypeWord("LAMPLIGHTER ON", "Noun", "6");
  editor.NewWordBtnClick();
  EXPECT_EQ(Words(), "CAF\xC9 5 Noun\r\nLAMPLIGHTE 6 Noun\r\n");
}

// The typed number is limited to 1..65500 before it is narrowed to an Id: 65501 and 70000 both
// give 65500, while 0 and -1 give 1.
TEST_F(VocabEditorTest, ANewWordsValueStaysWithinTheFieldsRange) {
  // Cut to 16 bits, 65535 and 0 would read as "any" in the entries, and 70000 as 4464.
  const struct {
    const char* typed;
    Id value;
  } kCases[] = {{"1", 1},         {"65500", 65500}, {"65501", 65500}, {"70000", 65500},
                {"65535", 65500}, {"0", 1},         {"-1", 1}};
  for (const auto& c : kCases) {
    // Without this the second case would find LAMP already there, and the dialog would stay open
    // waiting for another answer.
    project.vocabulary.Clear();
    TypeWord("LAMP", "Noun", c.typed);
    editor.NewWordBtnClick();
    // Stops the test here if nothing was added, because the next line reads the first word.
    ASSERT_EQ(project.vocabulary.Count(), 1u) << c.typed;
    EXPECT_EQ(project.vocabulary.At(0).value, c.value) << c.typed;
  }
}

TEST_F(VocabEditorTest, CancelAddsNothing) {
  // The value still holds its first offer of 1, so OK would have added this word; the answer alone
  // makes the difference.
  script.Dialog<TAddWordDlg>([](TAddWordDlg& f) {
    f.word.text = "LAMP";
    f.type.text = "Noun";
    return Answer::kCancel;
  });
  editor.NewWordBtnClick();
  EXPECT_EQ(project.vocabulary.Count(), 0u);
}

// Rows are compared as text, value first, so 10 comes before 2. The value is padded to 8
// characters and the word to 15, and a word without a type is listed as ERROR.
TEST_F(VocabEditorTest, ListsWordsSortedAsTextWithTheirColumns) {
  // With no words the box takes the place of the list dialog.
  script.Box(InfoBox("There are no words in the vocabulary yet!", "View Vocabulary"));
  editor.ViewBtnClick();

  AddWord("GET", kVerb, 2);
  AddWord("LAMP", kNoun, 10);
  AddWord("NORTH", kNoun, 1);
  AddWord("ODD", kNoType, 300);
  script.Dialog<TViewVcbDlg>([](TViewVcbDlg& f) {
    EXPECT_EQ(f.caption, "View Vocabulary");
    EXPECT_THAT(f.lines,
                ElementsAre("1       NORTH          Noun", "10      LAMP           Noun",
                            "2       GET            Verb", "300     ODD            ERROR"));
    return Answer::kOk;
  });
  editor.ViewBtnClick();
  script.Dialog<TViewVcbDlg>([](TViewVcbDlg& f) {
    EXPECT_EQ(f.lines.size(), 4u);  // emptied after each showing, filled afresh
    return Answer::kOk;
  });
  editor.ViewBtnClick();
}

TEST_F(VocabEditorTest, DeleteRefusalsAndTheFieldKeepingItsText) {
  // Refused before the delete dialog is shown, so no dialog answer is queued.
  script.Box(WarningBox("There are no words in the database", "Error"));
  editor.DelWordBtnClick();

  AddWord("LAMP", kNoun, 20);
  TypeDelete("lamp");  // lookups are case-sensitive
  script.Box(WarningBox("Word NOT in Vocab", "Error"));
  editor.DelWordBtnClick();
  // The delete field still holds the text of the failed try, whereas the add dialog is emptied
  // after a word is added.
  script.Dialog<TDelWordDlg>([](TDelWordDlg& f) {
    EXPECT_EQ(f.word.text, "lamp");
    return Answer::kCancel;
  });
  editor.DelWordBtnClick();
  TypeDelete("\xF0\x9F\x90\x89");  // no word can hold it
  script.Box(
      WarningBox("Word: The character U+1F409 cannot be stored in the project files.", "Error"));
  editor.DelWordBtnClick();
  EXPECT_EQ(Words(), "LAMP 20 Noun\r\n");
}

TEST_F(VocabEditorTest, AWordNobodyUsesGoesWithoutQuestionsAndTheLastOfTwoTwinsGoes) {
  AddWord("LAMP", kNoun, 20);
  // The add dialog would refuse this second LAMP, so the twins have to be put in directly.
  AddWord("LAMP", kNoun, 21);
  AddObject(1).Noun = 20;  // the synonym-free twin of value 21 is used by nobody
  TypeDelete("LAMP");
  script.Box(kDeleted);
  editor.DelWordBtnClick();
  EXPECT_EQ(Words(), "LAMP 20 Noun\r\n");
}

// NORTH has value 1, so it matches nouns of 1, exit slot 0 and entries that refer to 1. Beside
// each match stands a near miss that must survive: an adjective of 1, an exit in slot 1, an entry
// for noun 2 and a condition that takes a location.
TEST_F(VocabEditorTest, AllThreeStagesAgreedClearEverythingThatUsedTheWord) {
  AddWord("NORTH", kNoun, 1);
  AddWord("GET", kVerb, 5);
  AddObject(2, "a compass").Noun = 1;
  AddObject(4, "a red herring").Adjective = 1;  // an adjective of value 1 is another word
  AddObject(7, "a needle").Noun = 1;
  // The lists fill the exits from slot 0, and a movement noun's slot is its value less one.
  // Locations 1 and 3 therefore use NORTH, while location 2 uses only the slot for value 2.
  AddLocation(1, "Hall", {2});
  AddLocation(2, "Yard", {0, 1});
  AddLocation(3, "Cellar", {3});
  // The first entry goes by its noun and the last by its verb: entries are matched on the number,
  // even though NORTH is a noun.
  project.tables.AddTable(MGameTable{{Entry(5, 1), Entry(5, 2), Entry(1, 0)}, 1});
  project.tables.AddTable(
      MGameTable{{Entry(0, 0, {{CodeOf("NOUN2"), 1, 0}}), Entry(0, 0, {{CodeOf("AT"), 1, 0}})}, 3});

  TypeDelete("NORTH");
  script.Dialog<TClashDlg>([](TClashDlg& f) {
    EXPECT_EQ(f.object_number, "7");  // the highest-numbered user is the one shown
    EXPECT_EQ(f.short_name, "a needle");
    EXPECT_EQ(f.default_answer, Answer::kYes);
    return Answer::kYes;
  });
  // The order is fixed: a stage's notice follows its agreement and comes before the next stage's
  // question. The entries stage has no notice of its own and leads straight to the outcome.
  script.Box(kObjectsReset);
  script.Box(kAskConnections, Answer::kYes);
  script.Box(kConnectionsReset);
  script.Box(kAskEntries, Answer::kYes);
  script.Box(kDeleted);
  editor.DelWordBtnClick();

  EXPECT_EQ(Words(), "GET 5 Verb\r\n");
  EXPECT_THAT(ObjectNouns(), ElementsAre(0, 0, 0));
  EXPECT_EQ(project.objects.ObjectByNumber(4)->Adjective, 1);
  for (const MGameLocation& l : project.locations.All()) EXPECT_EQ(l.Exits[0], 0) << l.number;
  EXPECT_EQ(project.locations.At(1).Exits[1], 1);  // other slots stay
  // Left: table 1's entry for noun 2, and table 3's AT 1, which names a location, not a word.
  ASSERT_THAT(EntryCounts(), ElementsAre(1, 1));
  EXPECT_EQ(project.tables.Tables[0].Table[0].Noun, 2);
  EXPECT_EQ(project.tables.Tables[1].Table[0].TableEntry[0].Code, CodeOf("AT"));
}

// Each stage changes the project as soon as it is agreed, and a later No does not undo it. The
// first pass clears the object only; the second clears the exit and still keeps the entry and the
// word.
TEST_F(VocabEditorTest, ALaterNoKeepsTheWordAndWhatEarlierStagesAlreadyCleared) {
  AddWord("NORTH", kNoun, 1);
  AddObject(2).Noun = 1;
  AddLocation(1, "Hall", {2});
  AddLocation(2, "Yard");
  project.tables.AddTable(MGameTable{{Entry(0, 1)}, 3});

  TypeDelete("NORTH");
  script.Press<TClashDlg>(Answer::kYes);
  script.Box(kObjectsReset);
  script.Box(kAskConnections, Answer::kNo);
  script.Box(kNotDeleted);
  editor.DelWordBtnClick();
  EXPECT_EQ(Words(), "NORTH 1 Noun\r\n");
  EXPECT_THAT(ObjectNouns(), ElementsAre(0));
  // No to the connections leaves the exit alone and also skips the entries question, although the
  // entry for noun 1 would match.
  EXPECT_EQ(project.locations.At(0).Exits[0], 2);
  EXPECT_THAT(EntryCounts(), ElementsAre(1));

  // Asked again, the objects stage has nothing left to ask; this time the tables say No.
  TypeDelete("NORTH");
  script.Box(kAskConnections, Answer::kYes);
  script.Box(kConnectionsReset);
  script.Box(kAskEntries, Answer::kNo);
  script.Box(kNotDeleted);
  editor.DelWordBtnClick();
  EXPECT_EQ(Words(), "NORTH 1 Noun\r\n");
  EXPECT_EQ(project.locations.At(0).Exits[0], 0);
  EXPECT_THAT(EntryCounts(), ElementsAre(1));
}

// The word is also used by exit slot 2 and by the entry's verb, yet neither question is asked once
// the object stage gets a No.
TEST_F(VocabEditorTest, NoInWordInUseStopsBeforeAnyOtherStage) {
  AddWord("LAMP", kNoun, 3);
  AddObject(1).Noun = 3;
  AddLocation(1, "Hall", {0, 0, 9});
  project.tables.AddTable(MGameTable{{Entry(3, 0)}, 1});
  TypeDelete("LAMP");
  script.Press<TClashDlg>(Answer::kNo);
  script.Box(kNotDeleted);
  editor.DelWordBtnClick();
  EXPECT_EQ(Words(), "LAMP 3 Noun\r\n");
  EXPECT_THAT(ObjectNouns(), ElementsAre(3));
  EXPECT_EQ(project.locations.At(0).Exits[2], 9);
}

// N keeps the value 3 alive after NORTH is gone, so the object and the exit still name a word and
// are not asked about. The entries stage does not look for synonyms: the entry for noun 3 goes and
// the one for noun 4 stays.
TEST_F(VocabEditorTest, ASynonymProtectsObjectsAndExitsButNotEntries) {
  AddWord("N", kNoun, 3);
  AddWord("NORTH", kNoun, 3);
  AddObject(1).Noun = 3;
  AddLocation(1, "Hall", {0, 0, 1});
  project.tables.AddTable(MGameTable{{Entry(0, 3), Entry(0, 4)}, 3});
  TypeDelete("NORTH");
  script.Box(kAskEntries, Answer::kYes);
  script.Box(kDeleted);
  editor.DelWordBtnClick();
  EXPECT_EQ(Words(), "N 3 Noun\r\n");
  EXPECT_THAT(ObjectNouns(), ElementsAre(3));
  EXPECT_EQ(project.locations.At(0).Exits[2], 1);
  ASSERT_THAT(EntryCounts(), ElementsAre(1));
  EXPECT_EQ(project.tables.Tables[0].Table[0].Noun, 4);
}

// RED is an adjective, so the object whose noun is 6 does not count as using it. UP is a noun and
// does clear object 2, but its value 14 lies past the movement nouns, so the exit in slot 13
// raises no question.
TEST_F(VocabEditorTest, StagesLookOnlyAtTheFieldsOfTheWordsType) {
  AddWord("RED", kAdjective, 6);
  AddWord("UP", kNoun, 14);  // slot 14 is no movement noun's
  AddObject(1).Noun = 6;
  GameObject& lamp = AddObject(2);
  lamp.Noun = 14;
  AddLocation(1, "Hall", {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 1});
  TypeDelete("RED");
  script.Box(kDeleted);
  TypeDelete("UP");
  script.Press<TClashDlg>(Answer::kYes);
  script.Box(kObjectsReset);
  script.Box(kDeleted);
  // The answers for both deletions are already queued; the first click uses up those for RED and
  // the second those for UP.
  editor.DelWordBtnClick();
  editor.DelWordBtnClick();
  EXPECT_THAT(ObjectNouns(), ElementsAre(6, 0));
  EXPECT_EQ(project.locations.At(0).Exits[13], 1);
}

// The adverb's value 5 matches a verb, a noun and a PREPOSITION condition alike. The 5 in AT and
// in SET does not count, because those conditions do not take words.
TEST_F(VocabEditorTest, EntriesGoByValueWhateverTheTypeTheyReferTo) {
  AddWord("SLOWLY", kAdverb, 5);
  const MGameTableEntry kept_first = Entry(1, 2, {{CodeOf("AT"), 5, 0}});  // AT 5: a location
  const MGameTableEntry kept_last =
      Entry(7, 7, {{CodeOf("ADJECT1"), 4, 0}, {CodeOf("SET"), 5, 0}});  // SET 5: a flag
  // The two entries to delete stand side by side, so a loop that stepped past the place of an
  // erased entry would leave the second one behind.
  project.tables.AddTable(MGameTable{{kept_first, Entry(5, 1), Entry(2, 5), kept_last}, 3});
  // Only the second condition matches, and that is enough to delete the whole entry and leave the
  // table empty.
  project.tables.AddTable(
      MGameTable{{Entry(0, 0, {{CodeOf("AT"), 1, 0}, {CodeOf("PREPOSITION"), 5, 0}})}, 4});
  TypeDelete("SLOWLY");
  script.Box(kAskEntries, Answer::kNo);
  script.Box(kNotDeleted);
  editor.DelWordBtnClick();
  // The question comes before anything is deleted, so a No leaves both tables whole.
  EXPECT_THAT(EntryCounts(), ElementsAre(4, 1));

  TypeDelete("SLOWLY");
  script.Box(kAskEntries, Answer::kYes);
  script.Box(kDeleted);
  editor.DelWordBtnClick();
  ASSERT_THAT(EntryCounts(), ElementsAre(2, 0));
  EXPECT_EQ(project.tables.Tables[0].Table[0].Verb, 1);
  EXPECT_EQ(project.tables.Tables[0].Table[1].Verb, 7);
  EXPECT_EQ(project.vocabulary.Count(), 0u);
}

TEST_F(VocabEditorTest, ExitSavesOnlyWithAutoSave) {
  AddWord("GET", kVerb, 5);
  editor.auto_save = false;
  // True lets the window close, whether or not anything was saved.
  EXPECT_TRUE(editor.ExitBtnClick());
  EXPECT_FALSE(dir.Has("Project.Vocabulary.FBW"));

  editor.auto_save = true;
  EXPECT_TRUE(editor.ExitBtnClick());
  EXPECT_EQ(dir.Read("Project.Vocabulary.FBW"), "GET 5 Verb\r\n");
  // Two exits but one trace line: the exit without auto-save never reached the save.
  EXPECT_THAT(trace.lines, ElementsAre("***Vcbstuff.SaveVocabularyToDisk.DoSave***"));
}

TEST_F(VocabEditorTest, ASaveThatFailsShowsTheNoticeThenTheErrorAndKeepsTheWindowOpen) {
  AddWord("GET", kVerb, 5);
  // The old file must come through the failed save unchanged, as the last check shows.
  dir.Write("Project.Vocabulary.FBW", "OLD 1 Verb\r\n");
  // A backup that cannot be deleted, and an emergency name that cannot be written.
  std::filesystem::create_directories(dir / "Project.Vocabulary.Backup.FBW" / "x");
  // A folder that holds something cannot be opened as a file, nor removed by a plain delete, so it
  // blocks the name on any system.
  std::filesystem::create_directories(dir / "Project.Vocabulary.Emergency.FBW" / "x");
  script.Dialog<TSaveToEmergencyFileDlg>([](TSaveToEmergencyFileDlg& f) {
    EXPECT_EQ(f.calling_dialog_box, "Attempt to save vocabulary failed");
    EXPECT_EQ(f.emergency_file_name, "Project.Vocabulary.Emergency.FBW");
    EXPECT_EQ(f.current_file_name, "Project.Vocabulary.FBW");
    return Answer::kOk;
  });
  script.ErrorReport();
  // False keeps the window open, so the words in memory are not lost with both files unwritten.
  EXPECT_FALSE(editor.ExitBtnClick());
  EXPECT_EQ(dir.Read("Project.Vocabulary.FBW"), "OLD 1 Verb\r\n");
}

}  // namespace
}  // namespace fw
