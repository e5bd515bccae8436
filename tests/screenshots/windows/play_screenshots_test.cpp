// The play window's pictures, taken in the middle of the sample game.
#include "play_screenshots.h"

#include <gtest/gtest.h>

#include <QImage>
#include <memory>

#include "core/scratch_dir.h"
#include "project_loader.h"

namespace fw::testing {
namespace {

TEST(PlayScreenshots, TheWindowMidGameAndItsThreeBoxes) {
  play::StderrPrompter prompter(stderr);
  // A failed load gives a null pointer, so the assertion has to come before the project is
  // dereferenced below.
  const std::unique_ptr<Project> project = play::LoadForPlay(FW_SAMPLE_DIR, prompter);
  ASSERT_TRUE(project);
  ScratchDir dir;
  ASSERT_TRUE(fw::qt::SavePlayScreenshots(*project, QString::fromStdString(dir.path().string())));
  const QImage window((dir / "TTestUnit.png").c_str());
  // The size is compared exactly, so a change of the window's layout size shows up here; the boxes
  // need only load as images.
  EXPECT_EQ(window.size(), QSize(619, 441));
  for (const char* box : {"TTestUnit-QUIT.png", "TTestUnit-END.png", "TTestUnit-ANYKEY.png"}) {
    EXPECT_FALSE(QImage((dir / box).c_str()).isNull()) << box;
  }
}

}  // namespace
}  // namespace fw::testing
