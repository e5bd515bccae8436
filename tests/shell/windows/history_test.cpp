// The edit history in the desktop program: an edit made in an editor is undone and redone from
// the keys and the History pane, Save brings the files up to date, a killed session's journal
// is offered at the next start, and Exit asks about what only memory holds.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QListView>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSettings>
#include <QShortcut>
#include <QTest>
#include <filesystem>
#include <string>

#include "analysis/windows/index_pane.h"
#include "analysis/windows/t_workbench.h"
#include "history/windows/history_view.h"
#include "history_hookup.h"
#include "shell/windows/desktop_fixture.h"

namespace fw {
namespace {

using testing::AnswerBox;
using testing::SeenBox;
using testing::WhenModal;

constexpr const char* kNewText = "A quiet attic under the roof.";

class Quiet final : public Prompter {
 public:
  Answer Show(const MessageBox&) override { return Answer::kOk; }
};

class HistoryTest : public testing::DesktopTest {
 protected:
  void SetUp() override {
    QSettings(QStringLiteral("Fablewright"), QStringLiteral("Fablewright")).clear();
  }

  qt::TWorkbench& Bench() const { return *program->workbench(); }
  EditHistory& History() const { return program->history()->history(); }
  const std::string& Location2() const { return program->project().locations.At(1).text; }
  qt::HistoryView& Pane() const { return *Bench().findChild<qt::HistoryView*>("HistoryView"); }
  QString PaneRow(int row) const { return Pane().List().model()->index(row, 0).data().toString(); }
  std::filesystem::path Journal() const { return dir / ".fablewright.journal"; }

  // Location 2's text changed in its editor, opened from the index.
  void ChangeLocation2() {
    WhenModal([](QWidget* window) {
      window->findChild<QPlainTextEdit*>("Memo1")->setPlainText(kNewText);
      testing::Press(window, "OK");
    });
    QLineEdit& field = Bench().Index().Filter();
    field.setText(QStringLiteral("location 2:"));
    QTest::keyClick(&field, Qt::Key_Return);
    ASSERT_EQ(Location2(), kNewText);
  }
  // A key of a window, through the window's own shortcut for it: the same as a press while the
  // window has the keyboard, which a busy machine's window activation makes unreliable in tests.
  static void Key(QWidget* window, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    const QKeySequence keys(QKeyCombination(modifiers, key));
    for (QShortcut* shortcut : window->findChildren<QShortcut*>()) {
      if (shortcut->key() == keys && shortcut->isEnabled()) {
        Q_EMIT shortcut->activated();
        return;
      }
    }
    ADD_FAILURE() << "no shortcut " << keys.toString().toStdString();
  }
};

TEST_F(HistoryTest, AnEditIsUndoneAndRedoneFromTheKeysAndTheHistoryPane) {
  StartOnSample();
  const std::string before = Location2();
  ChangeLocation2();
  ASSERT_EQ(History().Count(), 1u);
  EXPECT_EQ(History().Row(0).name, "Change the text of location 2");
  EXPECT_EQ(PaneRow(0), QStringLiteral("Change the text of location 2"));

  Key(program->main_window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(Location2(), before);
  EXPECT_EQ(PaneRow(0), QStringLiteral("Change the text of location 2 (undone)"));
  Key(&Bench(), Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  EXPECT_EQ(Location2(), kNewText);
  Key(program->main_window(), Qt::Key_Z, Qt::ControlModifier);
  Key(program->main_window(), Qt::Key_Y, Qt::ControlModifier);
  EXPECT_EQ(Location2(), kNewText);

  // Undo to here, on the only edit, from the pane's own button.
  Pane().List().setCurrentIndex(Pane().List().model()->index(0, 0));
  QTest::mouseClick(Pane().findChild<QPushButton*>("UndoToHereBtn"), Qt::LeftButton);
  EXPECT_EQ(Location2(), before);
  EXPECT_FALSE(Pane().findChild<QPushButton*>("UndoBtn")->isEnabled());

  // Undone, the files are those of before, byte for byte, and the journal ends with the run.
  Exit();
  EXPECT_EQ(dir.Read("Project.Loc"), SampleFile("Project.Loc"));
  EXPECT_FALSE(std::filesystem::exists(Journal()));
}

TEST_F(HistoryTest, SaveWritesTheProjectSoThatAFreshReadAgrees) {
  StartOnSample();
  ChangeLocation2();
  EXPECT_EQ(dir.Read("Project.Loc"), SampleFile("Project.Loc"));
  Key(program->main_window(), Qt::Key_S, Qt::ControlModifier);
  EXPECT_NE(dir.Read("Project.Loc").find(kNewText), std::string::npos);
  Project fresh(dir.path(), Access::kReadOnly);
  Quiet quiet;
  for (std::size_t f = 0; f < kProjectFileCount; ++f) {
    ASSERT_TRUE(fresh.Load(static_cast<ProjectFile>(f), quiet).has_value());
  }
  EXPECT_EQ(fresh.locations.Serialize(), program->project().locations.Serialize());
  // The journal began again from the files: it holds nothing they do not.
  EXPECT_TRUE(std::filesystem::exists(Journal()));
  // The edit can still be undone after the save.
  Key(program->main_window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(Location2(), kNewText);
  Exit();
  EXPECT_EQ(dir.Read("Project.Loc"), SampleFile("Project.Loc"));
}

TEST_F(HistoryTest, AJournalAKilledSessionLeftIsOfferedAtTheStart) {
  StartOnSample();
  ChangeLocation2();
  // What a kill leaves: the journal as it stands, and the files as they were.
  const std::string journal = dir.Read(".fablewright.journal");
  program->Shutdown();
  program.reset();
  dir.Write("Project.Loc", SampleFile("Project.Loc"));
  dir.Write(".fablewright.journal", journal);

  SeenBox question;
  AnswerBox(QStringLiteral("Yes"), &question);
  Start();
  EXPECT_EQ(question.caption, "Recover");
  EXPECT_TRUE(question.text.starts_with(
      "The last session on this project ended without saving: 1 change, at "))
      << question.text;
  EXPECT_NE(question.text.find("(Change the text of location 2)"), std::string::npos);
  EXPECT_EQ(Location2(), kNewText);
  ASSERT_EQ(History().Count(), 1u);
  Key(program->main_window(), Qt::Key_Z, Qt::ControlModifier);
  EXPECT_NE(Location2(), kNewText);
  Exit();
}

// A journal whose files another program changed since is refused with its reason and set aside
// under a dated name; the project is as its files hold it.
TEST_F(HistoryTest, AJournalThatNoLongerFitsTheFilesIsSetAside) {
  StartOnSample();
  ChangeLocation2();
  const std::string journal = dir.Read(".fablewright.journal");
  program->Shutdown();
  program.reset();
  std::string other = SampleFile("Project.Loc");
  other[other.find("keeper's")] = 'K';  // another program's change to location 2
  dir.Write("Project.Loc", other);
  dir.Write(".fablewright.journal", journal);

  SeenBox question;
  SeenBox refusal;
  AnswerBox(QStringLiteral("Yes"), &question);
  WhenModal([&refusal](QWidget* w) {
    refusal = testing::Read(qobject_cast<QMessageBox*>(w));
    testing::Press(w, QStringLiteral("OK"));
  });
  Start();
  EXPECT_EQ(question.caption, "Recover");
  EXPECT_EQ(refusal.caption, "Journal");
  EXPECT_NE(refusal.text.find("Project.Loc"), std::string::npos) << refusal.text;
  EXPECT_NE(Location2().find("Keeper's"), std::string::npos);
  EXPECT_EQ(History().Count(), 0u);
  bool set_aside = false;
  for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
    set_aside |= entry.path().filename().string().starts_with(".fablewright.journal.");
  }
  EXPECT_TRUE(set_aside);
  Exit();
}

TEST_F(HistoryTest, ExitAsksWhetherToWriteAVocabularyThatUndoChanged) {
  StartOnSample();
  program->project().vocabulary.Append({"LADDER", kNoun, 77});
  program->history()->EditDone("Add word LADDER (Noun 77)");
  Key(program->main_window(), Qt::Key_Z, Qt::ControlModifier);
  Key(program->main_window(), Qt::Key_Y, Qt::ControlModifier);
  SeenBox question;
  AnswerBox(QStringLiteral("Yes"), &question);
  Exit();
  EXPECT_EQ(question.caption, "Vocabulary");
  EXPECT_NE(dir.Read("Project.Vocabulary.FBW").find("LADDER 77 Noun\r\n"), std::string::npos);
}

}  // namespace
}  // namespace fw
