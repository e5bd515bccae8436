// Sessions with the messages editor, which borrows the locations editor's dialogs, and with the
// internal messages editor.
#include "editors/message_editor.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "editors/editor_fixture.h"
#include "editors/int_message_editor.h"
#include "editors/location_editor.h"

namespace fw {
namespace {

using testing::EditorTest;
using ::testing::ElementsAre;

// Runs scripted sessions with two editors, each with its own fixture. The messages editor works
// through the text dialog it shares with the locations editor, so it has to set the label to
// "Message:" and put back "Location:" afterwards. It also writes a trace, and the tests compare
// those lines after a click to see which path was taken. The internal messages editor uses a
// dialog of its own and is expected to write no trace. As elsewhere, the script is queued before
// the click that uses it up.
const MessageBox kNoSuchMessage = WarningBox("There is no message with that number", "Error");

class MessageEditorTest : public EditorTest {
 protected:
  // Appends without sorting, so the tests add their messages in rising order, as the search for a
  // free number and the expected lists assume.
  void AddMessage(Id number, std::string text) {
    project.messages.Append(MGameMessage{number, std::move(text)});
  }
  void TypeText(std::string text, Answer answer = Answer::kOk) {
    script.Dialog<TChangeLocDlg>([text, answer](TChangeLocDlg& f) {
      // Checked in the handler because the label is right only while the dialog is open; after the
      // click it has to read "Location:" again.
      EXPECT_EQ(f.label, "Message:");
      f.memo.text = text;
      return answer;
    });
  }
  // Joins number and text, so one comparison covers order, numbers and texts. An empty text still
  // leaves the blank, as in "2 ".
  std::vector<std::string> Messages() const {
    std::vector<std::string> out;
    for (const MGameMessage& m : project.messages.All()) {
      out.push_back(std::to_string(m.number) + " " + m.text);
    }
    return out;
  }

  TMessageDlg editor{ctx};
};

// Number 3 is the gap between 2 and 4, and the new message has to land there in the list.
TEST_F(MessageEditorTest, NewMessageTakesTheLowestFreeNumberAndLeavesTheDialogAsLocationsUseIt) {
  AddMessage(1, "One");
  AddMessage(2, "Two");
  AddMessage(4, "Four");
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.caption, "Add Message");
    EXPECT_EQ(f.label, "Message:");
    EXPECT_EQ(f.location_number, "3");
    f.memo.text = "Three";
    return Answer::kOk;
  });
  editor.NewMessageClick();
  EXPECT_THAT(Messages(), ElementsAre("1 One", "2 Two", "3 Three", "4 Four"));
  // Take also empties the trace, so each later comparison sees only the lines of the clicks since
  // the last one. A finished action closes with the return line and a single blank.
  EXPECT_THAT(trace.Take(), ElementsAre("  New Messages Clicked", "    Message entered OK",
                                        "    Message Entered into List", "  Return to menu", " "));

  // A second editor on the same context gets the same text dialog. It has to find its own label
  // and an empty memo, with nothing left of "Three".
  TLocationDlg locations{ctx};
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.label, "Location:");
    EXPECT_EQ(f.memo.text, "");
    return Answer::kCancel;
  });
  locations.NewLocClick();
}

// The empty text is traced as invalid and the dialog is not shown again. Cancel leaves no line of
// its own between the opening and the return.
TEST_F(MessageEditorTest, NewMessageRefusesAnEmptyTextAndCancelAddsNothing) {
  TypeText("");
  script.Box(WarningBox("Message Text is zero bytes long.  Message not created.", "Messages"));
  editor.NewMessageClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  New Messages Clicked", "    Message Entered invalid",
                                        "  Return to menu", " "));
  TypeText("Never kept", Answer::kCancel);
  editor.NewMessageClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  New Messages Clicked", "  Return to menu", " "));
  EXPECT_EQ(project.messages.Count(), 0u);
  // The cancelled text has to be gone from the shared form too, or the next user of the dialog
  // would start with it.
  EXPECT_EQ(shared.text.memo.text, "");
}

// With every number taken, this editor shows a dialog of its own, where the locations editor uses
// a warning box.
TEST_F(MessageEditorTest, AllNumbersTakenShowsTheNoMoreMessagesDialog) {
  for (Id n = 1; n <= kMaxRecords; ++n) AddMessage(n, "x");
  script.Dialog<TNoMoreMessagesDlg>([](TNoMoreMessagesDlg& f) {
    EXPECT_EQ(f.caption, "No More Messages");
    return Answer::kOk;
  });
  editor.NewMessageClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  New Messages Clicked", "    Can't add message",
                                        "  Return to menu", " "));
  EXPECT_EQ(shared.text.label, "Location:");
}

// An empty text is refused for a new message but accepted here. The trace tells the two outcomes
// apart, with "Message changed" or "Message change cancelled" after the number was found.
TEST_F(MessageEditorTest, ModifyChangesTheTextAcceptingAnEmptyOne) {
  AddMessage(2, "Old");
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Enter Message Number");
    EXPECT_EQ(f.prompt, "Enter the number of the message you wish to change.");
    f.number.text = "2";
    return Answer::kOk;
  });
  script.Dialog<TChangeLocDlg>([](TChangeLocDlg& f) {
    EXPECT_EQ(f.caption, "Modify Message Text");
    EXPECT_EQ(f.location_number, "2");
    EXPECT_EQ(f.memo.text, "Old");
    f.memo.text = "";
    return Answer::kOk;
  });
  editor.ModifyMessageClick();
  EXPECT_THAT(Messages(), ElementsAre("2 "));
  EXPECT_THAT(trace.Take(), ElementsAre("  Modify Message Clicked", "    User entered number",
                                        "      Number entered OK", "    Message changed",
                                        "    Message entered into list", "  Return to menu", " "));
  // The message now has an empty text; the cancelled "Not kept" must not replace it.
  TypeNumber("2");
  TypeText("Not kept", Answer::kCancel);
  editor.ModifyMessageClick();
  EXPECT_THAT(Messages(), ElementsAre("2 "));
  EXPECT_THAT(trace.Take(), ElementsAre("  Modify Message Clicked", "    User entered number",
                                        "      Number entered OK", "    Message change cancelled",
                                        "  Return to menu", " "));
  EXPECT_EQ(shared.text.label, "Location:");
}

// The two failures end differently. A missing number is an ordinary outcome: the box is shown and
// the return lines are traced. Text that is no integer breaks the action off, so the box comes
// from the general error report and the trace stops without the return lines.
TEST_F(MessageEditorTest, ANumberNotFoundIsToldAndOneThatIsNoNumberEndsTheAction) {
  AddMessage(2, "Two");
  TypeNumber("3");
  script.Box(kNoSuchMessage);
  editor.ModifyMessageClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  Modify Message Clicked", "    User entered number",
                                        "      Invalid number entered", "  Return to menu", " "));
  TypeNumber("two");
  script.Box(MessageBox{"'two' is not a valid integer value", "Error", Icon::kError, Buttons::kOk});
  editor.DelMessageClick();
  // "Message Entered" is traced before the typed text is converted, so it is the last line when
  // the conversion fails.
  EXPECT_THAT(trace.Take(), ElementsAre("  Delete message clicked", "    Message Entered"));
  EXPECT_THAT(Messages(), ElementsAre("2 Two"));
}

// Covers the three ways out of a deletion in turn: no messages at all, where no number is asked
// for, then Cancel, then OK. The title "Message 2" is built from what was typed.
TEST_F(MessageEditorTest, DeleteConfirmsWithTheNumberAsTyped) {
  script.Box(WarningBox("There are no messages in the database", "Error"));
  editor.DelMessageClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  Delete message clicked", "    No messages in list",
                                        "  Return to menu", " "));

  AddMessage(1, "One");
  AddMessage(2, "Two");
  const MessageBox confirm =
      QuestionBox("Are you sure you want to delete this message?", "Message 2", Buttons::kOkCancel);
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Enter Message Number");
    EXPECT_EQ(f.prompt, "Enter number of message to delete:");
    f.number.text = "2";
    return Answer::kOk;
  });
  script.Box(confirm, Answer::kCancel);
  editor.DelMessageClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  Delete message clicked", "    Message Entered",
                                        "      Message number valid",
                                        "    Message deletion cancelled", "  Return to menu", " "));
  TypeNumber("2");
  script.Box(confirm, Answer::kOk);
  editor.DelMessageClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  Delete message clicked", "    Message Entered",
                                        "      Message number valid", "    Message Deleted",
                                        "  Return to menu", " "));
  EXPECT_THAT(Messages(), ElementsAre("1 One"));
}

// Three showings are queued for three messages and each is answered with Cancel, so the walk is
// shown not to stop at that button.
TEST_F(MessageEditorTest, ViewShowsEveryMessageWhicheverButtonIsPressed) {
  script.Box(InfoBox("There are no messages in this game yet!", "View Messages"));
  editor.ViewMessagesClick();
  EXPECT_THAT(trace.Take(), ElementsAre("  View Messages Clicked", "    No messages in list",
                                        "  Return to menu", " "));
  AddMessage(1, "One");
  AddMessage(2, "Two");
  AddMessage(3, "Three");
  std::vector<std::string> seen;
  for (int i = 0; i < 3; ++i) {
    // The list is captured by reference because the handlers fill it during the click; it is
    // declared outside the loop so that it outlives them.
    script.Dialog<TChangeLocDlg>([&seen](TChangeLocDlg& f) {
      EXPECT_EQ(f.caption, "View Messages");
      EXPECT_EQ(f.label, "Message:");
      EXPECT_TRUE(f.memo.read_only);
      seen.push_back(f.location_number + " " + f.memo.text);
      return Answer::kCancel;
    });
  }
  editor.ViewMessagesClick();
  EXPECT_THAT(seen, ElementsAre("1 One", "2 Two", "3 Three"));
  EXPECT_THAT(trace.Take(),
              ElementsAre("  View Messages Clicked", "    Show messages", "  Return to menu", " "));
  // The lock and the label both have to be undone, or the locations editor would open a text that
  // cannot be edited.
  EXPECT_FALSE(shared.text.memo.read_only);
  EXPECT_EQ(shared.text.label, "Location:");
}

TEST_F(MessageEditorTest, ExitTracesItsReturn) {
  editor.ExitClick();
  EXPECT_THAT(trace.Take(), ElementsAre("Return to Main Menu", " "));
}

class IntMessageEditorTest : public EditorTest {
 protected:
  // Types into the internal messages' own dialog, so no label is checked and nothing has to be
  // restored for other editors.
  void TypeText(std::string text, Answer answer = Answer::kOk) {
    script.Dialog<TModifyMessage>([text, answer](TModifyMessage& f) {
      f.text.text = text;
      return answer;
    });
  }

  TIntMsgDlg editor{ctx};
};

// Unlike the other two editors, this one stores a new message with an empty text. Messages 1 and 3
// leave 2 as the lowest free number. The same dialog then serves the modification, which must not
// still show the caption of the new message.
TEST_F(IntMessageEditorTest, NewMessageMayBeEmptyAndTheCaptionIsPutBack) {
  project.int_messages.AddMessage(1, "It's dark.");
  project.int_messages.AddMessage(3, "Three");
  script.Dialog<TModifyMessage>([](TModifyMessage& f) {
    EXPECT_EQ(f.caption, "Add a new Message");
    EXPECT_EQ(f.message_number, "2");
    EXPECT_EQ(f.text.text, "");
    return Answer::kOk;
  });
  editor.NewMsgClick();
  ASSERT_EQ(project.int_messages.Count(), 3u);
  EXPECT_EQ(project.int_messages.GetMessageText(2), "");

  // The spin field's reading is used here, so text that is no number falls back to the minimum and
  // message 1 is opened. The messages editor would report an error for the same input.
  TypeNumber("abc");  // taken as the field's value: 1
  script.Dialog<TModifyMessage>([](TModifyMessage& f) {
    EXPECT_EQ(f.caption, "Modify Internal Message Text");
    EXPECT_EQ(f.message_number, "1");
    EXPECT_EQ(f.text.text, "It's dark.");
    f.text.text = "It is dark.";
    return Answer::kOk;
  });
  editor.ChngMsgClick();
  EXPECT_EQ(project.int_messages.GetMessageText(1), "It is dark.");
  EXPECT_EQ(trace.lines.size(), 0u);
}

// The first click ends at the missing number. The second shows the text dialog three times, since
// each refused text brings it back, and the final Cancel leaves "Five" as it was.
TEST_F(IntMessageEditorTest, ModifyRefusesAMissingNumberAndTextsAFileLineCannotHold) {
  project.int_messages.AddMessage(5, "Five");
  script.Dialog<TEnterNumberDlg>([](TEnterNumberDlg& f) {
    EXPECT_EQ(f.caption, "Internal Messages");
    EXPECT_EQ(f.prompt, "Enter the number of the internal message you wish to change");
    f.number.text = "4";
    return Answer::kOk;
  });
  script.Box(WarningBox("There is no Internal Message with that number", "Error"));
  editor.ChngMsgClick();

  TypeNumber("5");
  TypeText("Two\r\nlines");
  script.Box(WarningBox(
      "An internal message is one line of Project.Int and cannot hold a line break.", "Error"));
  TypeText("Nought \xE2\x98\x83");
  script.Box(WarningBox("The character U+2603 cannot be stored in the project files.", "Error"));
  TypeText("One line", Answer::kCancel);
  editor.ChngMsgClick();
  EXPECT_EQ(project.int_messages.GetMessageText(5), "Five");
}

// The fields are not locked while viewing, so the test types into one and answers OK to show that
// the text is still not stored.
TEST_F(IntMessageEditorTest, ViewStopsAtCancelKeepsNothingTypedAndPutsTheTitlesBack) {
  script.Box(InfoBox("There are no Internal Messages in the Database", "View Internal Messages"));
  editor.ViewMsgsClick();

  project.int_messages.AddMessage(1, "One");
  project.int_messages.AddMessage(2, "Two");
  script.Dialog<TModifyMessage>([](TModifyMessage& f) {
    EXPECT_EQ(f.caption, "View Internal Messages");
    EXPECT_EQ(f.group_title, "Message Text:");
    EXPECT_EQ(f.text.text, "One");
    EXPECT_FALSE(f.text.read_only);
    f.text.text = "Changed?";
    return Answer::kOk;
  });
  script.Press<TModifyMessage>(Answer::kCancel);
  editor.ViewMsgsClick();
  EXPECT_EQ(project.int_messages.GetMessageText(1), "One");

  // The modification after the walk checks that the caption and the group title no longer carry
  // the words used for viewing.
  TypeNumber("2");
  script.Dialog<TModifyMessage>([](TModifyMessage& f) {
    EXPECT_EQ(f.caption, "Modify Internal Message Text");
    EXPECT_EQ(f.group_title, "Enter the text of the message");
    return Answer::kCancel;
  });
  editor.ChngMsgClick();
}

TEST_F(IntMessageEditorTest, AllNumbersTakenShowsItsDialog) {
  // Number 1 to kMaxRecords are all used, so no free number is left and the message dialog itself
  // is never scripted.
  for (Id n = 1; n <= kMaxRecords; ++n) project.int_messages.AddMessage(n, "x");
  script.Dialog<TNoMoreIntMsgsDlg>([](TNoMoreIntMsgsDlg& f) {
    EXPECT_EQ(f.caption, "NoMoreIntMsgsDlg");
    return Answer::kOk;
  });
  editor.NewMsgClick();
}

}  // namespace
}  // namespace fw
