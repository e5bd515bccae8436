#include "editor_screenshots.h"

#include <gtest/gtest.h>

#include <QImage>

#include "editors/windows/editor_window_fixture.h"

namespace fw {
namespace {

using ScreenshotsTest = testing::EditorWindowTest;

TEST_F(ScreenshotsTest, EveryWindowIsDrawnIntoItsOwnPicture) {
  project.vocabulary.Append(MGameVocab{"LAMP", WordType::kNoun, 9});
  project.locations.Append(MGameLocation{1, "A room", {}});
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
}

}  // namespace
}  // namespace fw
