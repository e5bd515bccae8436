// The vocabulary editor on screen: words added, listed and deleted through the real widgets, and
// the vocabulary file as Exit leaves it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>

#include "database/condacts.h"
#include "editors/windows/editor_window_fixture.h"
#include "editors/windows/line_list.h"
#include "editors/windows/t_vocab_dlg.h"

namespace fw {
namespace {

using testing::EditorWindowTest;
using ::testing::ElementsAre;
using testing::Press;

// Acts for the dialogs are queued with InTurn before the click that opens the first of them,
// because the click runs the modal windows and returns only when they have closed. The helpers
// here build such acts, and the tests then look at the recorded boxes, the project and the saved
// file.
class VocabWindowsTest : public EditorWindowTest {
 protected:
  // Goes past the dialog with its checks and its capitals, so the text must be given as it is to
  // be stored.
  void AddWord(std::string text, WordType type, Id value) {
    project.vocabulary.Append(MGameVocab{std::move(text), type, value});
  }
  // Types a new word into the add dialog and presses OK.
  static Act TypeWord(QString word, QString type, QString value) {
    // Copies the strings, since the act runs only when its dialog opens, after this function has
    // returned.
    return [=](QWidget* d) {
      Type(d, "WordEdit", word);
      Type(d, "TypeBox", type);
      Type(d, "ValueEdit", value);
      Press(d, "OK");
    };
  }
  // Confirms with Enter in the word field instead of a click on OK, so the default button is
  // tested along the way.
  static Act TypeDelete(QString word) {
    return [=](QWidget* d) {
      Type(d, "WordEdit", word);
      QTest::keyClick(Find(d, "WordEdit"), Qt::Key_Return);
    };
  }
  // Shows what the last save wrote, not the words in memory, so it tells something only after the
  // window was left with auto-save on.
  std::string VocabFile() const { return dir.Read("Project.Vocabulary.FBW"); }
};

// Three ways through the add dialog in one session: accepted with OK, refused and then left with
// Esc, and opened and confirmed from the keyboard. Words typed in small letters arrive in the file
// as capitals.
TEST_F(VocabWindowsTest, AddsWordsAndExitSavesThem) {
  InWindow<qt::TVocabDlgWindow>([&](QWidget* w) {
    EXPECT_EQ(QApplication::focusWidget(), Find(w, "NewWordBtn"));
    // Auto-save is on from the start, which is why the Exit at the end writes the file.
    EXPECT_TRUE(Find<QCheckBox>(w, "CheckBox1")->isChecked());
    InTurn({[](QWidget* d) {
      EXPECT_EQ(d->objectName(), "TAddWordDlg");
      EXPECT_EQ(d->windowTitle(), "Add a new word");
      EXPECT_EQ(TextOf(d, "ValueEdit"), "1");  // the value 1 at first only
      EXPECT_EQ(QApplication::focusWidget(), Find(d, "WordEdit"));
      // TypeWord only builds an act; the second pair of brackets runs it on this dialog at once.
      TypeWord("lantern", "noun", "42")(d);
    }});
    Click(w, "NewWordBtn");
    // A duplicate keeps the dialog open for correction; then Esc adds nothing.
    InTurn({[](QWidget* d) {
              EXPECT_EQ(TextOf(d, "WordEdit"), "");
              EXPECT_EQ(TextOf(d, "TypeBox"), "");
              EXPECT_EQ(TextOf(d, "ValueEdit"), "");
              TypeWord("LANTERN", "Verb", "3")(d);
            },
            Box("OK"),
            [](QWidget* d) {
              EXPECT_TRUE(d->isVisible());
              // After a refusal the typed text is still there, while the showing after a
              // successful add began with empty fields.
              EXPECT_EQ(TextOf(d, "WordEdit"), "LANTERN");
              QTest::keyClick(d, Qt::Key_Escape);
            }});
    Click(w, "NewWordBtn");
    // Alt+N opens it from the keyboard; Enter presses OK.
    bool added = false;
    // The flag tells the code outside that the dialog really opened, since the shortcut gives no
    // result of its own.
    InTurn({[&](QWidget* d) {
      added = true;
      Type(d, "WordEdit", "rope");
      Type(d, "TypeBox", "Noun");
      Type(d, "ValueEdit", "7");
      QTest::keyClick(Find(d, "ValueEdit"), Qt::Key_Return);
    }});
    // Shortcuts reach only the active window, so the editor window is made active again once the
    // dialogs have closed.
    Activate(w);
    QTest::keyClick(w, Qt::Key_N, Qt::AltModifier);
    // The wait lets the delayed click happen. Without it Exit would be pressed before the add
    // dialog had opened.
    EXPECT_TRUE(QTest::qWaitFor([&] { return added; }));  // an access key clicks a moment later
    Click(w, "ExitBtn");
  });
  EXPECT_THAT(BoxTexts(), ElementsAre("Word Entered is already in Vocabulary"));
  EXPECT_EQ(VocabFile(), "LANTERN 42 Noun\r\nROPE 7 Noun\r\n");
  EXPECT_THAT(trace.lines, ElementsAre("***Vcbstuff.SaveVocabularyToDisk.DoSave***"));
}

TEST_F(VocabWindowsTest, ExitWithoutAutoSaveWritesNothingAndEscLeavesAsExitDoes) {
  AddWord("LAMP", WordType::kNoun, 3);
  InWindow<qt::TVocabDlgWindow>([&](QWidget* w) {
    // The box starts out checked, so this click turns auto-save off.
    Click(w, "CheckBox1");
    Click(w, "ExitBtn");
  });
  EXPECT_FALSE(std::filesystem::exists(dir / "Project.Vocabulary.FBW"));
  InWindow<qt::TVocabDlgWindow>([&](QWidget* w) {
    EXPECT_FALSE(Find<QCheckBox>(w, "CheckBox1")->isChecked());  // kept while the program runs
    // Turns auto-save on again, so that the file written next shows Esc taking the same path as
    // Exit.
    Click(w, "CheckBox1");
    QTest::keyClick(w, Qt::Key_Escape);
  });
  EXPECT_EQ(VocabFile(), "LAMP 3 Noun\r\n");
}

// A backup that cannot be removed sends the words to the emergency file, after the notice.
TEST_F(VocabWindowsTest, ASaveThatCannotKeepABackupShowsTheEmergencyNotice) {
  AddWord("LAMP", WordType::kNoun, 9);
  dir.Write("Project.Vocabulary.FBW", "OLD 1 Verb\r\n");
  // A folder with something in it resists a plain delete. Only the backup name is blocked here, so
  // the emergency file can still be written and the window closes.
  std::filesystem::create_directories(dir / "Project.Vocabulary.Backup.FBW" / "in the way");
  InWindow<qt::TVocabDlgWindow>([&](QWidget* w) {
    InTurn({[](QWidget* d) {
      EXPECT_EQ(d->objectName(), "TSaveToEmergencyFileDlg");
      EXPECT_EQ(d->windowTitle(), "Error");
      EXPECT_EQ(TextOf(d, "CallingDialogBox"), "Attempt to save vocabulary failed");
      EXPECT_EQ(TextOf(d, "EmergencyFileName"), "Project.Vocabulary.Emergency.FBW");
      EXPECT_EQ(TextOf(d, "CurrentFileName"), "Project.Vocabulary.FBW");
      QTest::keyClick(d, Qt::Key_Return);
    }});
    Click(w, "ExitBtn");
  });
  EXPECT_EQ(dir.Read("Project.Vocabulary.Emergency.FBW"), "LAMP 9 Noun\r\n");
  // The words went to the emergency file only; the project's own file keeps its old contents.
  EXPECT_EQ(VocabFile(), "OLD 1 Verb\r\n");
}

// A movement noun used by an object, an exit and an entry: each stage answered in turn.
TEST_F(VocabWindowsTest, DeletingAWordAsksEachStageAndKeepsWhatWasAgreed) {
  // One run through the delete stages. The boxes are listed as they should appear, the outcome
  // last; the clash dialog is not a message box and so is not among them. The flags say what has
  // changed by the end, including stages agreed before a later No.
  struct Case {
    const char* name;
    std::vector<const char*> answers;  // clash dialog, then each question box
    std::vector<std::string> boxes;
    bool object_cleared, exit_cleared, entry_deleted, word_deleted;
  };
  const std::string reset =
      "If the noun or adjective field of an object referenced this word,\nit has been reset.";
  const std::string ask_exits =
      "The word you are about to delete is a movement noun,\nwhich has no synonyms, and is used "
      "to indicate an exit\nfrom one or more locations, in the connections table.\n\nDeleting "
      "this word would reset the connections.\n\nDo you want to delete this word?";
  const std::string exits_reset = "Any connections which used this word have been reset";
  const std::string ask_entries =
      "The word you are about to delete is used in one or\nmore of the Action Tables in this "
      "game, either as\nthe verb or noun of an entry, or is referenced by\none of the "
      "Vocabulary conditions, such as 'ADJECT1'\nDeleting this word would delete the entries "
      "concerned.\n\nDo you want to delete this word?";
  // Each case agrees to one stage more than the one before, so the flags turn true from left to
  // right: a refusal keeps what came earlier and stops what would follow.
  const Case cases[] = {
      {"object refused", {"No"}, {"Word NOT Deleted"}, false, false, false, false},
      {"exits refused",
       {"Yes", "No"},
       {reset, ask_exits, "Word NOT Deleted"},
       true,
       false,
       false,
       false},
      {"entries refused",
       {"Yes", "Yes", "No"},
       {reset, ask_exits, exits_reset, ask_entries, "Word NOT Deleted"},
       true,
       true,
       false,
       false},
      {"all agreed",
       {"Yes", "Yes", "Yes"},
       {reset, ask_exits, exits_reset, ask_entries, "Word Deleted"},
       true,
       true,
       true,
       true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A case clears parts of the project, so the next one starts afresh. The new project is
    // assigned into the same object, because the windows were built over it.
    project = Project(dir.path());
    // The boxes pile up over the whole test; without this the second case would also see those of
    // the first.
    boxes.clear();
    AddWord("EAST", WordType::kNoun, 3);
    AddWord("LAMP", WordType::kNoun, 9);
    GameObject lamp;
    lamp.Number = 1;
    lamp.ShortName = "a brass lamp";
    lamp.Description = " ";
    lamp.Noun = 3;
    ASSERT_EQ(project.objects.AddObject(lamp), 0);
    MGameLocation room{1, "A room", {}};
    // EAST has value 3, and its exit slot is the value less one. The room leads to itself, so one
    // location is enough.
    room.Exits[2] = 1;
    project.locations.Append(room);
    // The entry uses 3 as its verb although EAST is a noun; the entries stage goes by the number
    // alone.
    project.tables.AddTable(MGameTable{{MGameTableEntry{{{CodeOf("DONE"), 0, 0}}, 3, 0}}, 1});

    InWindow<qt::TVocabDlgWindow>([&](QWidget* w) {
      std::vector<Act> acts = {TypeDelete("east"), [&](QWidget* d) {
                                 EXPECT_EQ(d->objectName(), "TClashDlg");
                                 EXPECT_EQ(QApplication::focusWidget(), Find(d, "YesBtn"));
                                 EXPECT_EQ(TextOf(d, "ObjectNumber"), "1");
                                 EXPECT_EQ(TextOf(d, "ShortName"), "a brass lamp");
                                 // The first answer always belongs to the clash dialog; those
                                 // after it go to question boxes.
                                 Press(d, c.answers[0]);
                               }};
      // Each agreed stage's notice comes before the next stage's question; the entries stage
      // has no notice, and the outcome comes last.
      for (std::size_t i = 1; i < c.answers.size(); ++i) {
        // For the answers Yes, No the loop runs once: OK for the objects notice, then No for the
        // connections question. The OK added after the loop closes the outcome box, three boxes in
        // all.
        acts.push_back(Box("OK"));
        acts.push_back(Box(c.answers[i]));
      }
      // The outcome box appears in all four cases, even when the first question was refused.
      acts.push_back(Box("OK"));
      InTurn(std::move(acts));
      Click(w, "DelWordBtn");
      // Auto-save is on, so this writes the file that the last check of the case reads.
      Click(w, "ExitBtn");
    });
    EXPECT_EQ(BoxTexts(), c.boxes);
    EXPECT_EQ(project.objects.ObjectAt(0)->Noun, c.object_cleared ? 0 : 3);
    EXPECT_EQ(project.locations.At(0).Exits[2], c.exit_cleared ? 0 : 1);
    EXPECT_EQ(project.tables.Tables[0].Table.size(), c.entry_deleted ? 0u : 1u);
    EXPECT_EQ(VocabFile(), c.word_deleted ? "LAMP 9 Noun\r\n" : "EAST 3 Noun\r\nLAMP 9 Noun\r\n");
  }
}

TEST_F(VocabWindowsTest, TheDeleteFieldKeepsItsTextAndEscChangesNothing) {
  AddWord("LAMP", WordType::kNoun, 9);
  InWindow<qt::TVocabDlgWindow>([&](QWidget* w) {
    InTurn({TypeDelete("rope"), Box("OK")});
    Click(w, "DelWordBtn");
    InTurn({[](QWidget* d) {
      // The text is kept after a failed lookup, in the capitals the field made of it.
      EXPECT_EQ(TextOf(d, "WordEdit"), "ROPE");
      Type(d, "WordEdit", "lamp");
      QTest::keyClick(d, Qt::Key_Escape);
    }});
    Click(w, "DelWordBtn");
    InTurn({[](QWidget* d) {
      // Text typed before Esc is kept as well: Esc calls off the deletion, not the typing.
      EXPECT_EQ(TextOf(d, "WordEdit"), "LAMP");
      QTest::keyClick(d, Qt::Key_Escape);
    }});
    Click(w, "DelWordBtn");
    Click(w, "ExitBtn");
  });
  EXPECT_THAT(BoxTexts(), ElementsAre("Word NOT in Vocab"));
  EXPECT_EQ(VocabFile(), "LAMP 9 Noun\r\n");
}

// The value leads each row and the rows are sorted as text, so TEN with 10 comes before TWO with
// 2, whatever order they were added in.
TEST_F(VocabWindowsTest, ViewVocabListsEveryWordInTextOrder) {
  InWindow<qt::TVocabDlgWindow>([&](QWidget* w) {
    InTurn({Box("OK")});
    Click(w, "ViewBtn");
    // Added while the window is open: the next click lists the words as they are by then.
    AddWord("TWO", WordType::kVerb, 2);
    AddWord("TEN", WordType::kNoun, 10);
    AddWord("ONE", WordType::kOther, 1);
    InTurn({[](QWidget* d) {
      // The heading uses the column widths of the rows, 8 characters for the value and 15 for the
      // word.
      EXPECT_EQ(TextOf(d, "HeadingLabel"), "Value   Word           Type");
      EXPECT_EQ(QApplication::focusWidget(), Find(d, "OKBtn"));
      auto* list = Find<qt::LineList>(d, "VocabList");
      std::vector<std::string> rows;
      for (int r = 0; r < list->model()->rowCount(); ++r) {
        rows.push_back(list->model()->index(r, 0).data().toString().toStdString());
      }
      EXPECT_THAT(rows, ElementsAre("1       ONE            Other", "10      TEN            Noun",
                                    "2       TWO            Verb"));
      QTest::keyClick(d, Qt::Key_Return);
    }});
    Click(w, "ViewBtn");
    Click(w, "ExitBtn");
  });
  // Stops before the next lines read a box that may not be there, and shows that the second click
  // opened the list without a box.
  ASSERT_EQ(boxes.size(), 1u);
  EXPECT_EQ(boxes[0].caption, "View Vocabulary");
  EXPECT_EQ(boxes[0].text, "There are no words in the vocabulary yet!");
}

}  // namespace
}  // namespace fw
