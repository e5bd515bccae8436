#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "editors/action_forms.h"
#include "editors/editor_context.h"

namespace fw {

// The action tables editor: creates, selects, deletes and lists tables, and adds, deletes and
// lists the entries of the current table.
class TActDlg {
 public:
  static constexpr std::string_view kCaption = "Actions";

  explicit TActDlg(EditorContext context) : ctx_(context) {}

  void FormShow();
  void NewTableClick();
  void SelTableClick();
  void DelTableClick();
  void ViewTableClick();
  void AddEntryClick();
  void ModEntryClick() {}
  void DelEntryClick();
  void ViewEntriesClick();

  // The two labels under the buttons.
  std::string current_table_label = "Current Table : None";
  std::string usage_label = "Usage : None";
  // Runs whenever the two labels change, so that a window shows them at once (before a message
  // that follows).
  std::function<void()> labels_changed;

 private:
  void ShowCurrentTable();
  bool VerbAndNounOk();
  bool CurrentTableTakesAnEntry();
  void AddEntry();
  void DeleteEntries();
  // The table the number dialog names, or kNotFound.
  std::size_t AskTable(std::string_view prompt, bool& answered);

  EditorContext ctx_;
  TNewEntryDlg new_entry_;
  TEnterEntryDlg enter_entry_;
  TMatchDialog match_;
  TViewInfoDlg view_info_;
};

}  // namespace fw
