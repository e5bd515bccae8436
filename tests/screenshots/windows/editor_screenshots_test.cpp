#include "editor_screenshots.h"

#include <gtest/gtest.h>

#include <QImage>

#include "database/condacts.h"
#include "editors/windows/editor_window_fixture.h"

namespace fw {
namespace {

using ScreenshotsTest = testing::EditorWindowTest;

// Every dialog is opened by its editor, so the project must hold what brings each one up: a
// word an object uses, a location, an internal message and two tables with entries, the one
// keyed by two words in the table that is not current.
TEST_F(ScreenshotsTest, EveryWindowIsDrawnByItsEditorAndTheProjectStaysAsItWas) {
  project.vocabulary.Append(MGameVocab{"LAMP", WordType::kNoun, 9});
  project.vocabulary.Append(MGameVocab{"GET", WordType::kVerb, 20});
  project.locations.Append(MGameLocation{1, "A room", {}});
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a lamp";
  lamp.Description = " ";
  lamp.Noun = 9;
  ASSERT_EQ(project.objects.AddObject(lamp), 0);
  project.int_messages.AddMessage(3, "It's dark.");
  const MGameTableEntry entry{{{FindCondAct("DONE"), 0, 0}}, 20, 9};
  const MGameTableEntry any{{{FindCondAct("DONE"), 0, 0}}, kAnyWord, kAnyWord};
  project.tables.Tables = {MGameTable{{any}, 1}, MGameTable{{entry, entry}, 2}};
  project.tables.CurrentTable = 1;

  testing::ScratchDir out;
  ASSERT_TRUE(qt::SaveEditorScreenshots(windows, QString::fromStdString(out.path().string())));
  for (const char* name :
       {"TVocabDlg", "TAddWordDlg", "TDelWordDlg", "TViewVcbDlg", "TClashDlg",
        "TSaveToEmergencyFileDlg", "TLocationDlg", "TEnterNumberDlg", "TChangeLocDlg",
        // Messages and action tables.
        "TMessageDlg", "TNoMoreMessagesDlg", "TIntMsgDlg", "TModifyMessage", "TNoMoreIntMsgsDlg",
        "TActDlg", "TNewEntryDlg", "TEnterEntryDlg", "TMatchDialog", "TViewInfoDlg"}) {
    const QImage picture(QString::fromStdString((out / (std::string(name) + ".png")).string()));
    EXPECT_GT(picture.width(), 100) << name;
    EXPECT_GT(picture.height(), 50) << name;
  }
  // Every dialog was cancelled or refused, and the current table is the one it was.
  EXPECT_EQ(project.vocabulary.Count(), 2u);
  EXPECT_EQ(project.objects.ObjectAt(0)->Noun, 9);
  EXPECT_EQ(project.int_messages.GetMessageText(3), "It's dark.");
  EXPECT_EQ(project.tables.Tables.size(), 2u);
  EXPECT_EQ(project.tables.TableByNumber(2)->Table.size(), 2u);
  EXPECT_EQ(project.tables.CurrentTable, 1);
}

// A project that brings up no dialog gives the windows' pictures and no others, and says so.
TEST_F(ScreenshotsTest, DialogsThatTheProjectCannotBringUpAreLeftOut) {
  testing::ScratchDir out;
  EXPECT_TRUE(qt::SaveEditorScreenshots(windows, QString::fromStdString(out.path().string())));
  for (const char* name : {"TVocabDlg", "TLocationDlg", "TActDlg", "TAddWordDlg",
                           "TNoMoreMessagesDlg", "TSaveToEmergencyFileDlg"}) {
    EXPECT_FALSE(
        QImage(QString::fromStdString((out / (std::string(name) + ".png")).string())).isNull())
        << name;
  }
  for (const char* name : {"TDelWordDlg", "TClashDlg", "TChangeLocDlg", "TMatchDialog"}) {
    EXPECT_FALSE(std::filesystem::exists(out / (std::string(name) + ".png"))) << name;
  }
}

}  // namespace
}  // namespace fw
