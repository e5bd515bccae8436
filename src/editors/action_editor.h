#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "editors/action_forms.h"
#include "editors/editor_context.h"
#include "editors/finding_report.h"

namespace fw {

// An entry text that did not compile, kept until an entry compiles.
struct EntryCompileFailure {
  Id table = 0;
  std::string text;
  int position = 0;  // the 1-based token where compiling stopped
};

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

  // Makes this table current, when there is one, as Select Table does but without asking.
  void MakeCurrent(Id table);
  // The entry-text dialog for the entry at `place` (from 0) in this table, filled with the entry
  // in the condact language; OK compiles the text and puts the result in the entry's place.
  // The table becomes current.
  void ModifyEntry(Id table, std::size_t place);

  // The two labels under the buttons.
  std::string current_table_label = "Current Table : None";
  std::string usage_label = "Usage : None";
  // Runs whenever the two labels change, so that a window shows them at once (before a message
  // that follows).
  std::function<void()> labels_changed;
  // The last entry text that did not compile, until one does.
  std::optional<EntryCompileFailure> compile_failure;
  // Reports the entry text that did not compile, if there is one.
  void ReportFindings(FindingReport& report) const;

 private:
  void ShowCurrentTable();
  bool VerbAndNounOk();
  // The OK handlers of the verb-and-noun and entry-text dialogs.
  std::function<bool()> VerbAndNounCheck();
  std::function<bool()> EntryTextCheck();
  bool CurrentTableTakesAnEntry();
  void AddEntry();
  void DeleteEntries();
  // The entry compiled from the entry-text dialog's text, or no value after its refusal, the
  // failure being kept.
  std::optional<MGameTableEntry> CompileTypedEntry(Id table, Id verb, Id noun);
  // The table the number dialog names, or kNotFound.
  std::size_t AskTable(std::string_view prompt, bool& answered);

  EditorContext ctx_;
  TNewEntryDlg new_entry_;
  TEnterEntryDlg enter_entry_;
  TMatchDialog match_;
  TViewInfoDlg view_info_;
};

}  // namespace fw
