/*
 * Describes three dialogs as data: two notices for when no message number is left, with their
 * texts as constants, and the form that holds the one-line text of an internal message. The
 * notices are set up completely by their constructors. The form serves several uses, which fill in
 * its fields and may change its caption and group title, then call EndUse to put both titles back.
 */
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "core/form.h"

namespace fw {

// Shown instead of the text dialog when all 65500 message numbers are taken.
struct TNoMoreMessagesDlg : Form {
  TNoMoreMessagesDlg() {
    caption = "No More Messages";
    buttons = Buttons::kOk;
    // OK is the single button, so cancelling counts as OK too and the caller has one answer to
    // deal with.
    cancel_answer = Answer::kOk;
  }

  static constexpr std::array<std::string_view, 3> kTexts = {
      "Your application contains 65,500 messages, which is the maximum amount allowed. ",
      "If you want to have more messages than this, you should use the Internal Messages.  "
      "See the manual for details.",
      "Alternatively, search your database for messages which are not being used, then delete "
      "them, making the message numbers available once more."};
};

struct TNoMoreIntMsgsDlg : Form {
  TNoMoreIntMsgsDlg() {
    caption = "NoMoreIntMsgsDlg";
    buttons = Buttons::kOk;
    cancel_answer = Answer::kOk;
  }

  static constexpr std::array<std::string_view, 3> kTexts = {
      "Your application contains 65,500 Internal Messages, which is the maximum amount allowed",
      "If you want more messages than this, and have any free ordinary Messages, use them.",
      "Alternatively, search your database for messages, and internal messages, which are not "
      "being used, and delete them, to make the message numbers available once more."};
};

inline constexpr std::string_view kModifyIntMessageCaption = "Modify Internal Message Text";
inline constexpr std::string_view kIntMessageGroupTitle = "Enter the text of the message";
inline constexpr std::size_t kMaxIntMessageText = 250;

// The one-line text of an internal message.
struct TModifyMessage : Form {
  TModifyMessage() { caption = kModifyIntMessageCaption; }

  static constexpr std::string_view kNumberLabel = "Internal Message Number :";
  std::string message_number;  // MesgNum
  std::string group_title{kIntMessageGroupTitle};
  TextField text = TextField::Limited(kMaxIntMessageText);  // Edit1

  // Adding and viewing borrow the form under captions of their own.
  void EndUse() {
    // Just the two titles are put back; the number and the text keep their last contents, so the
    // next use has to fill them in itself.
    caption = kModifyIntMessageCaption;
    group_title = kIntMessageGroupTitle;
  }
};

}  // namespace fw
