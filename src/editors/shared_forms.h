#pragma once

#include <string>
#include <string_view>

#include "core/form.h"

namespace fw {

// The number dialog: every editor that asks for one number borrows it, under its own caption
// and prompt. The number stays as last entered, from one user to the next.
struct TEnterNumberDlg : Form {
  TEnterNumberDlg() { caption = "Enter Location Number"; }

  std::string prompt = "Enter number of location you want to change:";
  NumberField number = NumberField::Spin(1, 1, 65535);

  void Prepare(std::string_view new_caption, std::string_view new_prompt) {
    caption = new_caption;
    prompt = new_prompt;
  }
};

inline constexpr std::string_view kLocationLabel = "Location:";
inline constexpr std::string_view kMessageLabel = "Message:";
inline constexpr std::size_t kMaxMemoText = 32000;

// The text dialog: a numbered text in a large field, used by the locations editor and borrowed
// by the messages editor. Every use leaves it empty and editable, reading "Location:".
struct TChangeLocDlg : Form {
  TChangeLocDlg() { caption = "Location text modification Box"; }

  std::string label{kLocationLabel};
  std::string location_number;  // LocationNumber
  TextField memo = TextField::Memo(kMaxMemoText);

  void EndUse() {
    memo.text.clear();
    memo.read_only = false;
    label = kLocationLabel;
  }
};

// The two dialogs above, one of each for the whole program.
struct SharedForms {
  TEnterNumberDlg number;
  TChangeLocDlg text;
};

}  // namespace fw
