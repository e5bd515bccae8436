/*
 * Adds, changes, deletes and shows the game's messages through the shared number and text dialogs,
 * tracing the steps on the way. A button handler writes the opening trace line, runs its action
 * and closes the block with ReturnToMenu. Changing and deleting by a typed number leave out those
 * closing lines when the text does not convert to a number. ChangeMessage joins the path of a
 * change for a number the caller already has.
 */
#include "editors/message_editor.h"

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/form_text.h"

namespace fw {
namespace {

const MessageBox kZeroBytes =
    WarningBox("Message Text is zero bytes long.  Message not created.", "Messages");
const MessageBox kCopyFailed = WarningBox("String copy failed!", "Error");
const MessageBox kNoSuchMessage = WarningBox("There is no message with that number", "Error");
const MessageBox kNoMessages = WarningBox("There are no messages in the database", "Error");
const MessageBox kNothingToView =
    InfoBox("There are no messages in this game yet!", "View Messages");

}  // namespace

void TMessageDlg::NewMessageClick() {
  ctx_.trace.AddText("  New Messages Clicked");
  AddMessage();
  ReturnToMenu();
}

void TMessageDlg::AddMessage() {
  GameMessages& messages = ctx_.project.messages;
  TChangeLocDlg& dialog = ctx_.shared.text;
  // Held to the end of the function, so the early returns below end the form's use too, even the
  // one taken before the text dialog was shown.
  const FormUse use(dialog, &TChangeLocDlg::EndUse);
  dialog.caption = "Add Message";
  dialog.label = kMessageLabel;
  const Id number = messages.NextFreeMessageNumber();
  if (number == kNotFound) {
    ctx_.trace.AddText("    Can't add message");
    ctx_.host.Show(no_more_);
    return;
  }
  dialog.location_number = Str(number);
  if (ShowChecked(ctx_.host, dialog, MemoCheck()) != Answer::kOk) return;
  // Tested after the dialog has closed, so the author is not taken back to the text. Nothing has
  // been appended yet, and the number stays free.
  if (dialog.memo.text.empty()) {
    ctx_.trace.AddText("    Message Entered invalid");
    ctx_.prompter.Show(kZeroBytes);
    return;
  }
  ctx_.trace.AddText("    Message entered OK");
  if (const auto text = ReadBack(dialog.memo)) {
    messages.Append(MGameMessage{number, *text});
    ctx_.trace.AddText("    Message Entered into List");
    // Sorting can move other messages, so positions found earlier must not be used after it.
    messages.SortMessages();
    EditDone(ctx_, Str("Add message ", number));
  } else {
    ctx_.prompter.Show(kCopyFailed);
  }
}

std::function<bool()> TMessageDlg::MemoCheck() {
  return [this] { return CheckStorable(ctx_.prompter, "", ctx_.shared.text.memo); };
}

// Keeps two failures apart. No value means the text did not convert and the error has been shown;
// kNotFound means no message has that number, and the caller shows the box. So "abc" gives no
// value, while 70000 converts, fits no Id and gives kNotFound.
std::optional<std::size_t> TMessageDlg::FindTypedMessage() {
  const auto number = ConvertNumber(ctx_.shared.number.number);
  if (!number) {
    ReportError(ctx_.prompter, number.error().text);
    return std::nullopt;
  }
  const auto id = AsId(*number);
  return id ? ctx_.project.messages.FindMessage(*id) : kNotFound;
}

void TMessageDlg::ModifyMessageClick() {
  ctx_.trace.AddText("  Modify Message Clicked");
  if (ModifyMessage()) ReturnToMenu();
}

// False when the action was abandoned through the general error report.
bool TMessageDlg::ModifyMessage() {
  TEnterNumberDlg& number = ctx_.shared.number;
  number.Prepare("Enter Message Number", "Enter the number of the message you wish to change.");
  // Cancelling answers true, so the closing trace lines are still written.
  if (ctx_.host.Show(number) != Answer::kOk) return true;
  ctx_.trace.AddText("    User entered number");
  const auto pos = FindTypedMessage();
  if (!pos) return false;
  if (*pos == kNotFound) {
    ctx_.trace.AddText("      Invalid number entered");
    ctx_.prompter.Show(kNoSuchMessage);
    return true;
  }
  ctx_.trace.AddText("      Number entered OK");
  ModifyMessageAt(*pos, number.number.text);
  return true;
}

// No text is converted here, so the early end of ModifyMessage cannot occur and both branches
// reach ReturnToMenu.
void TMessageDlg::ChangeMessage(Id number) {
  ctx_.trace.AddText("  Modify Message Clicked");
  const std::size_t pos = ctx_.project.messages.FindMessage(number);
  if (pos == kNotFound) {
    ctx_.trace.AddText("      Invalid number entered");
    ctx_.prompter.Show(kNoSuchMessage);
  } else {
    ctx_.trace.AddText("      Number entered OK");
    ModifyMessageAt(pos, Str(number));
  }
  ReturnToMenu();
}

// `message` refers into the list, so the list must not grow, shrink or be sorted while the dialog
// is open. The number stays as it was, and with it the order.
void TMessageDlg::ModifyMessageAt(std::size_t pos, std::string_view shown_number) {
  TChangeLocDlg& dialog = ctx_.shared.text;
  MGameMessage& message = ctx_.project.messages.At(pos);
  const FormUse use(dialog, &TChangeLocDlg::EndUse);
  dialog.label = kMessageLabel;
  dialog.location_number = shown_number;
  dialog.caption = "Modify Message Text";
  dialog.memo.text = FormText(message.text);
  if (ShowChecked(ctx_.host, dialog, MemoCheck()) != Answer::kOk) {
    ctx_.trace.AddText("    Message change cancelled");
    return;
  }
  ctx_.trace.AddText("    Message changed");
  if (const auto text = ReadBack(dialog.memo)) {
    message.text = *text;
    EditDone(ctx_, Str("Change the text of message ", message.number));
  } else {
    ctx_.prompter.Show(kCopyFailed);
  }
  ctx_.trace.AddText("    Message entered into list");
}

void TMessageDlg::DelMessageClick() {
  ctx_.trace.AddText("  Delete message clicked");
  if (DeleteMessage()) ReturnToMenu();
}

bool TMessageDlg::DeleteMessage() {
  GameMessages& messages = ctx_.project.messages;
  if (messages.Count() == 0) {
    ctx_.trace.AddText("    No messages in list");
    ctx_.prompter.Show(kNoMessages);
    return true;
  }
  TEnterNumberDlg& number = ctx_.shared.number;
  number.Prepare("Enter Message Number", "Enter number of message to delete:");
  if (ctx_.host.Show(number) != Answer::kOk) return true;
  ctx_.trace.AddText("    Message Entered");
  const auto pos = FindTypedMessage();
  // The missing value has to be ruled out before `*pos` is read below.
  if (!pos) return false;
  if (*pos == kNotFound) {
    ctx_.trace.AddText("      Invalid message number");
    ctx_.prompter.Show(kNoSuchMessage);
    return true;
  }
  ctx_.trace.AddText("      Message number valid");
  const MessageBox confirm =
      QuestionBox("Are you sure you want to delete this message?",
                  Str("Message ", TypedNumber(number.number)), Buttons::kOkCancel);
  if (ctx_.prompter.Show(confirm) == Answer::kOk) {
    ctx_.trace.AddText("    Message Deleted");
    // Taken before the removal, since afterwards the position holds another message or none.
    const Id deleted = messages.At(*pos).number;
    messages.RemoveAt(*pos);
    EditDone(ctx_, Str("Delete message ", deleted));
  } else {
    ctx_.trace.AddText("    Message deletion cancelled");
  }
  return true;
}

// Every message in turn, whichever button closes each.
void TMessageDlg::ViewMessagesClick() {
  const GameMessages& messages = ctx_.project.messages;
  ctx_.trace.AddText("  View Messages Clicked");
  if (messages.Count() == 0) {
    ctx_.trace.AddText("    No messages in list");
    ctx_.prompter.Show(kNothingToView);
  } else {
    ctx_.trace.AddText("    Show messages");
    TChangeLocDlg& dialog = ctx_.shared.text;
    for (const MGameMessage& message : messages.All()) {
      // One use for each message, ended before the next begins; the form is not read back after it
      // closes.
      const FormUse use(dialog, &TChangeLocDlg::EndUse);
      dialog.caption = "View Messages";
      dialog.label = kMessageLabel;
      dialog.location_number = Str(message.number);
      dialog.memo.read_only = true;
      dialog.memo.text = FormText(message.text);
      ctx_.host.Show(dialog);
    }
  }
  // Reached with an empty list as well, so both branches close their trace block.
  ReturnToMenu();
}

void TMessageDlg::ExitClick() {
  ctx_.trace.AddText("Return to Main Menu");
  ctx_.trace.AddText(" ");
}

// The indent shows the depth in the trace: none for leaving the editor, two blanks for a menu
// action, four or more for the steps inside it. The line with a single blank sets one block off
// from the next.
void TMessageDlg::ReturnToMenu() {
  ctx_.trace.AddText("  Return to menu");
  ctx_.trace.AddText(" ");
}

}  // namespace fw
