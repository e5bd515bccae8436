#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "editors/editor_context.h"
#include "editors/message_forms.h"

namespace fw {

// The internal messages editor: adds, changes and shows the system's own texts. They cannot be
// deleted, and nothing here is traced.
class TIntMsgDlg {
 public:
  static constexpr std::string_view kCaption = "Internal Messages";

  explicit TIntMsgDlg(EditorContext context) : ctx_(context) {}

  void NewMsgClick();
  void ChngMsgClick();
  void ViewMsgsClick();
  // The text dialog of Change Message for this internal message, without asking for its number.
  void ChangeIntMessage(Id number);

 private:
  // The text as stored, cut to `limit` characters, or no value after the refusal. The text
  // dialog's OK handler too: the text must fit one line of the file.
  std::optional<std::string> ReadText(std::size_t limit = kMaxIntMessageText);

  void ChangeMessageText(const IntMessage& message);

  EditorContext ctx_;
  TModifyMessage dialog_;
  TNoMoreIntMsgsDlg no_more_;
};

}  // namespace fw
