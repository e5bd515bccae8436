// The connections and objects editors' pictures, each dialog opened through its editor.
#include <gtest/gtest.h>

#include <QImage>
#include <string>

#include "editor_screenshots.h"
#include "editors/windows/editor_window_fixture.h"

namespace fw {
namespace {

using ConnectionObjectScreenshotsTest = testing::EditorWindowTest;

// The pictures are made by opening the real editors on this project, so the test also checks that
// cancelling them leaves the exit and the object alone.
TEST_F(ConnectionObjectScreenshotsTest, EachWindowIsDrawnAndTheProjectStaysAsItWas) {
  project.vocabulary.Append(MGameVocab{"NORTH", WordType::kNoun, 1});
  project.locations.Append(MGameLocation{1, "A room", {1}});
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a lamp";
  lamp.Description = " ";
  // Index 0 is what the check at the end reads the object back from.
  ASSERT_EQ(project.objects.AddObject(lamp), 0);
  testing::ScratchDir out;
  ASSERT_TRUE(qt::SaveEditorScreenshots(windows, QString::fromStdString(out.path().string())));
  for (const char* name : {"TConnectMenu", "TChngCnctDlg", "TObjectDlg", "TNewObjDlg"}) {
    const QImage picture(QString::fromStdString((out / (std::string(name) + ".png")).string()));
    // A missing or unreadable file gives a null image of width 0, so the size checks catch that
    // too.
    EXPECT_GT(picture.width(), 100) << name;
    EXPECT_GT(picture.height(), 50) << name;
  }
  // The dialogs were cancelled: nothing changed.
  EXPECT_EQ(project.locations.At(0).Exits[0], 1);
  EXPECT_EQ(project.objects.ObjectAt(0)->ShortName, "a lamp");
}

}  // namespace
}  // namespace fw
