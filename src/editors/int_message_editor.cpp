/*
 * Adds, changes and shows the project's internal messages through one text dialog that all the
 * actions share. Adding and changing check the text while the dialog is still open, read it again
 * once it has closed, and only then touch the project and name the edit. A change starts from a
 * typed number or from one the caller gives; both ways meet in ChangeMessageText.
 */
#include "editors/int_message_editor.h"

#include <algorithm>

#include "core/str.h"
#include "editors/boxes.h"
#include "editors/form_text.h"

namespace fw {
namespace {

const MessageBox kNoSuchMessage =
    WarningBox("There is no Internal Message with that number", "Error");
const MessageBox kNothingToView =
    InfoBox("There are no Internal Messages in the Database", "View Internal Messages");
// Project.Int holds one message per line.
const Error kLineBreak{
    "An internal message is one line of Project.Int and cannot hold a line "
    "break."};

}  // namespace

// The line break test turns a good text into an error, so both kinds of refusal leave through the
// same box. The cut comes last and is silent: with a limit of 5, "LANTERN" becomes "LANTE".
std::optional<std::string> TIntMsgDlg::ReadText(std::size_t limit) {
  auto text = StoredText(dialog_.text);
  if (text && text->find_first_of("\r\n") != std::string::npos) text = std::unexpected(kLineBreak);
  if (!text) {
    ctx_.prompter.Show(CannotStoreBox("", text.error()));
    return std::nullopt;
  }
  return CutTo(*text, limit);
}

void TIntMsgDlg::NewMsgClick() {
  MGameIntMessage& messages = ctx_.project.int_messages;
  const Id number = messages.NextFreeNumber();
  if (number == kNotFound) {
    ctx_.host.Show(no_more_);
    return;
  }
  const FormUse use(dialog_, &TModifyMessage::EndUse);
  dialog_.caption = "Add a new Message";
  dialog_.message_number = Str(number);
  dialog_.text.text.clear();
  if (ShowChecked(ctx_.host, dialog_, [this] { return ReadText().has_value(); }) != Answer::kOk) {
    return;
  }
  // An empty text is a message like any other.
  const auto text = ReadText();
  // The OK check only answered yes or no, so the text is read again here. The edit is named only
  // if AddMessage reports success.
  if (text && messages.AddMessage(number, *text)) {
    EditDone(ctx_, Str("Add internal message ", number));
  }
}

void TIntMsgDlg::ChngMsgClick() {
  MGameIntMessage& messages = ctx_.project.int_messages;
  TEnterNumberDlg& number = ctx_.shared.number;
  number.Prepare("Internal Messages",
                 "Enter the number of the internal message you wish to change");
  if (ctx_.host.Show(number) != Answer::kOk) return;
  const auto id = AsId(number.number.Value());
  // A typed 70000 fits no Id, so it ends as a null message, just like a number no message has.
  const IntMessage* message = id ? messages.MessageAt(messages.IndexOf(*id)) : nullptr;
  if (message == nullptr) {
    ctx_.prompter.Show(kNoSuchMessage);
    return;
  }
  ChangeMessageText(*message);
}

void TIntMsgDlg::ChangeIntMessage(Id number) {
  const MGameIntMessage& messages = ctx_.project.int_messages;
  if (const IntMessage* message = messages.MessageAt(messages.IndexOf(number))) {
    ChangeMessageText(*message);
  } else {
    ctx_.prompter.Show(kNoSuchMessage);
  }
}

void TIntMsgDlg::ChangeMessageText(const IntMessage& message) {
  MGameIntMessage& messages = ctx_.project.int_messages;
  // Copied before the dialog runs, so the change and the edit's name do not read through `message`
  // again.
  const Id shown = message.number;
  dialog_.message_number = Str(shown);
  dialog_.text.text = FormText(message.text);
  // A text the file held longer than the field admits for typing is not cut by a change.
  const std::size_t limit = std::max(kMaxIntMessageText, message.text.size());
  const auto check = [this, limit] { return ReadText(limit).has_value(); };
  if (ShowChecked(ctx_.host, dialog_, check) != Answer::kOk) return;
  if (const auto text = ReadText(limit)) {
    messages.ChangeMessage(shown, *text);
    EditDone(ctx_, Str("Change internal message ", shown));
  }
}

// Cancel ends the walk. What is typed into the field while viewing is not kept.
void TIntMsgDlg::ViewMsgsClick() {
  const MGameIntMessage& messages = ctx_.project.int_messages;
  if (messages.Count() == 0) {
    ctx_.prompter.Show(kNothingToView);
    return;
  }
  const FormUse use(dialog_, &TModifyMessage::EndUse);
  dialog_.group_title = "Message Text:";
  dialog_.caption = "View Internal Messages";
  for (const IntMessage& message : messages.All()) {
    dialog_.message_number = Str(message.number);
    dialog_.text.text = FormText(message.text);
    if (ctx_.host.Show(dialog_) != Answer::kOk) break;
  }
}

}  // namespace fw
