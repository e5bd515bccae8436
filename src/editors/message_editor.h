#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string_view>

#include "editors/editor_context.h"
#include "editors/message_forms.h"

namespace fw {

// The messages editor: adds, changes, deletes and shows the game's messages through the shared
// number and text dialogs, tracing its steps.
class TMessageDlg {
 public:
  static constexpr std::string_view kCaption = "Messages";

  explicit TMessageDlg(EditorContext context) : ctx_(context) {}

  void NewMessageClick();
  void ModifyMessageClick();
  void DelMessageClick();
  void ViewMessagesClick();
  void ExitClick();
  // The text dialog of Modify Message for this message, without asking for its number; traced
  // the same way.
  void ChangeMessage(Id number);

 private:
  void AddMessage();
  bool ModifyMessage();
  void ModifyMessageAt(std::size_t pos, std::string_view shown_number);
  // The text dialog's OK handler: the text must suit the file.
  std::function<bool()> MemoCheck();
  bool DeleteMessage();
  // The message the number dialog names; kNotFound when there is none, and no value when the
  // number could not be read (the action then ends at once).
  std::optional<std::size_t> FindTypedMessage();
  void ReturnToMenu();

  EditorContext ctx_;
  TNoMoreMessagesDlg no_more_;
};

}  // namespace fw
