// The messages and internal messages editors on screen, on collections with one number left:
// the last message added, then the "No More" notice; Esc changing nothing; the saved files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "core/str.h"
#include "database/bytes.h"
#include "editors/windows/control_text.h"
#include "editors/windows/editor_window_fixture.h"
#include "windows_support/modal_steps.h"

namespace fw {
namespace {

using testing::Le;
using testing::ModalSteps;
using testing::TextOf;

constexpr Id kHole = 40000;  // the one number not taken

class MessageWindowsTest : public testing::EditorWindowTest {
 protected:
  // Project.Int with every number from 1 to 65500 but kHole, each line as the file holds it.
  std::string FullIntMessages(std::string_view hole_line = {}) {
    std::string file;
    for (std::size_t n = 1; n <= kMaxRecords; ++n) {
      if (n == kHole) {
        file += hole_line;
      } else {
        file += Str(n, " Text ", n, "\r\n");
      }
    }
    return file;
  }
};

TEST_F(MessageWindowsTest, TheLastFreeInternalMessageIsAddedThenTheNoMoreNoticeShows) {
  dir.Write("Project.Int", FullIntMessages());
  ASSERT_TRUE(project.Load(ProjectFile::kIntMessages, prompter));
  ModalSteps steps;
  steps
      .On("TIntMsgDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Internal Messages");
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("NewMsg"));
            Click(w, "NewMsg");  // Esc: nothing added
            Click(w, "NewMsg");
            Click(w, "NewMsg");  // none left
            Click(w, "ViewMsgs");
            Click(w, "ExitBtn");
          })
      .On("TModifyMessage",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Add a new Message");
            EXPECT_EQ(TextOf(w, "MesgNum"), "40000");
            EXPECT_EQ(TextOf(w, "GroupBox1"), "Enter the text of the message");
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("Edit1"));
            Type(w, "Edit1", "Not this one");
            QTest::keyClick(w, Qt::Key_Escape);
          })
      .On("TModifyMessage",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "Edit1"), "");  // each new message starts empty
            Type(w, "Edit1", "You can't take the _.");
            QTest::keyClick(w->findChild<QWidget*>("Edit1"), Qt::Key_Return);
          })
      .On("TNoMoreIntMsgsDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "NoMoreIntMsgsDlg");
            EXPECT_EQ(TextOf(w, "Label1"),
                      "Your application contains 65,500 Internal Messages, which is the maximum "
                      "amount allowed");
            EXPECT_NE(w->findChild<QLabel*>("ExclamationImage"), nullptr);
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("OKBtn"));
            QTest::keyClick(w, Qt::Key_Return);
          })
      .On("TModifyMessage", [](QWidget* w) {
        // Viewing: Cancel at the first message ends the walk, and what was typed is not kept.
        EXPECT_EQ(w->windowTitle(), "View Internal Messages");
        EXPECT_EQ(TextOf(w, "GroupBox1"), "Message Text:");
        EXPECT_EQ(TextOf(w, "MesgNum"), "1");
        EXPECT_EQ(TextOf(w, "Edit1"), "Text 1");
        Type(w, "Edit1", "Typed while viewing");
        Click(w, "CancelBtn");
      });
  steps.Start();
  windows.RunModal("TIntMsgDlg");
  EXPECT_TRUE(steps.Done());
  ASSERT_TRUE(project.Save(ProjectFile::kIntMessages));
  EXPECT_EQ(dir.Read("Project.Int"), FullIntMessages("40000 You can't take the _.\r\n"));
}

}  // namespace
}  // namespace fw
