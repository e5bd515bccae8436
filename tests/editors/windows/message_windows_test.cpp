// The messages and internal messages editors on screen, on collections with one number left:
// the last message added, then the "No More" notice; Esc changing nothing; the saved files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <QGroupBox>
#include <QLabel>
#include <string>
#include <vector>

#include "core/str.h"
#include "database/bytes.h"
#include "editors/windows/editor_window_fixture.h"
#include "editors/windows/t_int_msg_dlg.h"
#include "editors/windows/t_message_dlg.h"
#include "windows_support/modal_steps.h"

namespace fw {
namespace {

using ::testing::Contains;
using ::testing::ElementsAre;
using testing::Le;
using testing::ModalSteps;

// It lies above 32767, so a number passed through a signed 16-bit value on its way to a dialog
// would not be shown as 40000.
constexpr Id kHole = 40000;  // the one number not taken

// Builds collections that are full except for one number and, separately, the files those
// collections should produce. The fill and the expected file must use the same wording for each
// number, or the comparison of the whole file fails.
class MessageWindowsTest : public testing::EditorWindowTest {
 protected:
  // Every message number from 1 to 65500 but kHole and `left_out`.
  void FillMessages(Id left_out = 0) {
    // Counting starts at 1, so the default of 0 for left_out matches nothing and leaves kHole as
    // the only gap.
    for (std::size_t n = 1; n <= kMaxRecords; ++n) {
      if (n != kHole && n != left_out) {
        project.messages.Append(MGameMessage{static_cast<Id>(n), Str("Message ", n)});
      }
    }
  }
  // Project.Msg as FillMessages leaves it, with this text at kHole.
  static std::string FullMessages(Id left_out, std::string_view hole_text) {
    // Records run in number order: number, text, 0x1A. The text for kHole therefore sits between
    // 39999 and 40001, which requires a message added last to be saved in its numerical place and
    // not at the end.
    std::string file;
    for (std::size_t n = 1; n <= kMaxRecords; ++n) {
      if (n == left_out) continue;
      file += Le(static_cast<Id>(n));
      // The hole's text is used as it stands, so line breaks must be passed as \r\n, the way the
      // file holds them.
      file += n == kHole ? std::string(hole_text) : Str("Message ", n);
      file += '\x1A';
    }
    return file;
  }
  // Project.Int with every number from 1 to 65500 but kHole, each line as the file holds it.
  std::string FullIntMessages(std::string_view hole_line = {}) {
    // Number 7, for example, gives "7 Text 7" and a line end. With no hole_line the gap stays,
    // which is the starting file; a hole_line has to bring its own number and \r\n.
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

TEST_F(MessageWindowsTest, TheLastFreeMessageIsAddedWithItsLineBreaksThenTheNoMoreNoticeShows) {
  FillMessages();
  // The steps are listed in the order the dialogs open. The first one stays active throughout:
  // each of its clicks opens the dialogs answered by the steps below it, and its last click lets
  // RunModal return.
  ModalSteps steps;
  steps
      .On("TMessageDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Messages");
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("NewMessage"));
            QTest::keyClick(w, Qt::Key_Return);  // New Message, the default; Esc: nothing added
            Click(w, "NewMessage");
            Click(w, "NewMessage");  // none left
            // This click uses two steps, the number dialog and then the text dialog; the delete
            // click after it uses the number dialog and the confirmation box. Reordering the
            // clicks means reordering the steps as well.
            Click(w, "ModifyMessage");
            Click(w, "DelMessage");
            Click(w, "Exit");
          })
      .On("TChangeLocDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Add Message");
            EXPECT_EQ(TextOf(w, "Label1"), "Message:");
            // With all other numbers taken, the dialog has to find the gap instead of counting on
            // from the last message.
            EXPECT_EQ(TextOf(w, "LocationNumber"), "40000");
            // Esc must discard this text and leave number 40000 free, or the second New Message
            // would already meet the notice.
            Type(w, "Memo1", "Not kept");
            QTest::keyClick(w, Qt::Key_Escape);
          })
      .On("TChangeLocDlg",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "Memo1"), "");  // emptied after every use
            QWidget* memo = w->findChild<QWidget*>("Memo1");
            memo->setFocus();
            QTest::keyClicks(memo, "First line");
            QTest::keyClick(memo, Qt::Key_Return);
            QTest::keyClicks(memo, "Second line");
            Click(w, "OKBtn");
          })
      .On("TNoMoreMessagesDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "No More Messages");
            EXPECT_EQ(TextOf(w, "Label1"),
                      "Your application contains 65,500 messages, which is the maximum amount "
                      "allowed. ");
            EXPECT_NE(w->findChild<QLabel*>("ExclamationImage"), nullptr);
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("OKBtn"));
            QTest::keyClick(w, Qt::Key_Return);
          })
      .On("TEnterNumberDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Enter Message Number");
            Type(w, "SpinEdit1", "40000");
            Click(w, "OKBtn");
          })
      .On("TChangeLocDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Modify Message Text");
            // Message 40000 now exists, and its line break comes back to the memo as a single \n.
            EXPECT_EQ(TextOf(w, "Memo1"), "First line\nSecond line");
            Type(w, "Memo1", "Changed, then cancelled");
            Click(w, "CancelBtn");
          })
      .On("TEnterNumberDlg",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "PromptLabel"), "Enter number of message to delete:");
            // Message 3 goes once the box that follows is answered, which is why the expected file
            // is built with 3 left out.
            Type(w, "SpinEdit1", "3");
            Click(w, "OKBtn");
          })
      .Box("Are you sure you want to delete this message?", "Message 3");
  steps.Start();
  windows.RunModal<qt::TMessageDlgWindow>();
  // The checks inside a step do not run if its dialog never opens, so this is what catches a
  // missing dialog.
  EXPECT_TRUE(steps.Done());

  EXPECT_THAT(trace.lines, Contains("    Can't add message"));
  EXPECT_THAT(trace.lines, Contains("    Message change cancelled"));
  // Stops the test before end() - 2 could point ahead of the start of a shorter list.
  ASSERT_GE(trace.lines.size(), 2u);
  EXPECT_THAT(std::vector(trace.lines.end() - 2, trace.lines.end()),
              ElementsAre("Return to Main Menu", " "));
  // The text dialog is left as the locations editor expects it.
  EXPECT_EQ(windows.Editors().shared.text.label, "Location:");
  EXPECT_EQ(windows.Editors().shared.text.memo.text, "");
  ASSERT_TRUE(project.Save(ProjectFile::kMessages));
  // Three results meet here: the added message in its place with \r\n, message 3 gone, and no
  // trace of the texts typed before Esc or Cancel.
  EXPECT_EQ(dir.Read("Project.Msg"), FullMessages(3, "First line\r\nSecond line"));
}

TEST_F(MessageWindowsTest, TheLastFreeInternalMessageIsAddedThenTheNoMoreNoticeShows) {
  // The collection is filled by loading a file, so the messages pass through the same reading and
  // writing as a user's own project.
  dir.Write("Project.Int", FullIntMessages());
  ASSERT_TRUE(project.Load(ProjectFile::kIntMessages, prompter));
  ModalSteps steps;
  steps
      .On("TIntMsgDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Internal Messages");
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("NewMsg"));
            // Five clicks for six dialogs: three for New, one notice among them, two for the
            // change of message 2 and one for the view.
            Click(w, "NewMsg");  // Esc: nothing added
            Click(w, "NewMsg");
            Click(w, "NewMsg");  // none left
            Click(w, "ChngMsg");
            Click(w, "ViewMsgs");
            Click(w, "ExitBtn");
          })
      .On("TModifyMessage",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Add a new Message");
            EXPECT_EQ(TextOf(w, "MesgNum"), "40000");
            EXPECT_EQ(w->findChild<QGroupBox*>("GroupBox1")->title().toStdString(),
                      "Enter the text of the message");
            EXPECT_EQ(w->focusWidget(), w->findChild<QWidget*>("Edit1"));
            Type(w, "Edit1", "Not this one");
            QTest::keyClick(w, Qt::Key_Escape);
          })
      .On("TModifyMessage",
          [](QWidget* w) {
            EXPECT_EQ(TextOf(w, "Edit1"), "");  // each new message starts empty
            Type(w, "Edit1", "You can't take the _.");
            // Return in the one-line field accepts the dialog, unlike Return in the memo of the
            // text dialog, which breaks the line.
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
      .On("TEnterNumberDlg",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Internal Messages");
            // The change is made to message 2 and the view ends at message 1, so typing kept by
            // mistake from the view would show up in a different line.
            Type(w, "SpinEdit1", "2");
            Click(w, "OKBtn");
          })
      .On("TModifyMessage",
          [](QWidget* w) {
            EXPECT_EQ(w->windowTitle(), "Modify Internal Message Text");
            EXPECT_EQ(TextOf(w, "MesgNum"), "2");
            EXPECT_EQ(TextOf(w, "Edit1"), "Text 2");
            Type(w, "Edit1", "You can also see:");
            Click(w, "OKBtn");
          })
      .On("TModifyMessage", [](QWidget* w) {
        // Viewing: Cancel at the first message ends the walk, and what was typed is not kept.
        EXPECT_EQ(w->windowTitle(), "View Internal Messages");
        EXPECT_EQ(w->findChild<QGroupBox*>("GroupBox1")->title().toStdString(), "Message Text:");
        EXPECT_EQ(TextOf(w, "MesgNum"), "1");
        EXPECT_EQ(TextOf(w, "Edit1"), "Text 1");
        Type(w, "Edit1", "Typed while viewing");
        Click(w, "CancelBtn");
      });
  steps.Start();
  windows.RunModal<qt::TIntMsgDlgWindow>();
  EXPECT_TRUE(steps.Done());
  ASSERT_TRUE(project.Save(ProjectFile::kIntMessages));
  // The added text is expected exactly as typed, underscore and apostrophe included, on the line
  // of number 40000.
  std::string expected = FullIntMessages("40000 You can't take the _.\r\n");
  // The first match is the line of number 2, right after the ten characters of "1 Text 1" and its
  // \r\n. Later lines such as "22 Text 22" contain the same eight characters, so the search must
  // take the first one.
  expected.replace(expected.find("2 Text 2"), 8, "2 You can also see:");
  EXPECT_EQ(dir.Read("Project.Int"), expected);
}

// The file may hold an internal message longer than the field admits for typing: it is shown
// whole, not cut to the field's limit, and a change that leaves it long is stored whole.
TEST_F(MessageWindowsTest, ALongInternalMessageFromTheFileIsShownAndKeptWhole) {
  const std::string text(300, 'x');
  dir.Write("Project.Int", Str("1 ", text, "\r\n"));
  ASSERT_TRUE(project.Load(ProjectFile::kIntMessages, prompter));
  ModalSteps steps;
  steps
      .On("TIntMsgDlg",
          [](QWidget* w) {
            // With one message in the file the view opens a single dialog, and OK there ends it.
            // Viewing comes first, so the change that follows also shows that the view left the
            // text whole.
            Click(w, "ViewMsgs");
            Click(w, "ChngMsg");
            Click(w, "ExitBtn");
          })
      .On("TModifyMessage",
          [&text](QWidget* w) {
            EXPECT_EQ(TextOf(w, "Edit1"), text);
            Click(w, "OKBtn");
          })
      .On("TEnterNumberDlg",
          [](QWidget* w) {
            Type(w, "SpinEdit1", "1");
            Click(w, "OKBtn");
          })
      .On("TModifyMessage", [&text](QWidget* w) {
        EXPECT_EQ(TextOf(w, "Edit1"), text);
        // Home and Delete take off one character through the keyboard, leaving 299. Filling the
        // field anew would not show whether a loaded long text survives an edit.
        QTest::keyClick(w->findChild<QWidget*>("Edit1"), Qt::Key_Home);
        QTest::keyClick(w->findChild<QWidget*>("Edit1"), Qt::Key_Delete);
        Click(w, "OKBtn");
      });
  steps.Start();
  windows.RunModal<qt::TIntMsgDlgWindow>();
  EXPECT_TRUE(steps.Done());
  ASSERT_EQ(project.int_messages.Count(), 1u);
  // All characters are the same, so the length of 299 is what tells an edited text from a cut or
  // an unchanged one.
  EXPECT_EQ(project.int_messages.MessageAt(0)->text, text.substr(1));
}

}  // namespace
}  // namespace fw
