// The messages, internal messages and action tables editors' windows as an author sees them on
// the loaded project.
#include <string>

#include "core/str.h"
#include "database/condacts.h"
#include "editor_screenshots.h"
#include "editors/entry_rules.h"
#include "editors/form_text.h"
#include "editors/windows/t_act_dlg.h"
#include "editors/windows/t_enter_entry_dlg.h"
#include "editors/windows/t_match_dialog.h"
#include "editors/windows/t_modify_message.h"
#include "editors/windows/t_new_entry_dlg.h"
#include "editors/windows/t_no_more_dlgs.h"
#include "editors/windows/t_view_info_dlg.h"

namespace fw::qt {
namespace {

template <typename Window, typename Form>
bool Picture(QtDialogHost& host, const Form& form, const QString& dir) {
  Window& window = host.Dialog<Window>();
  window.Present(form, [&] { window.Load(form); });
  return SaveWindowPicture(&window, dir);
}

template <typename Window, typename Form>
bool Notice(QtDialogHost& host, const Form& form, const QString& dir) {
  Window& window = host.Dialog<Window>();
  window.Present(form, [] {});
  return SaveWindowPicture(&window, dir);
}

// An entry keyed by two words if the project has one, for the dialogs that show one entry.
const MGameTableEntry* ShownEntry(const ActionTables& tables) {
  const MGameTableEntry* first = nullptr;
  for (const MGameTable& table : tables.Tables) {
    for (const MGameTableEntry& entry : table.Table) {
      if (entry.TableEntry.empty()) continue;
      if (!IsWildcard(entry.Verb) && !IsWildcard(entry.Noun)) return &entry;
      if (!first) first = &entry;
    }
  }
  return first;
}

std::string KeyText(const Vocabulary& words, Id value, WordType type) {
  if (value == kAnyWord) return "*";
  if (value == kAnyWordHash) return "#";
  return words.WordTextOf(value, type);
}

// The entry as the author would have typed it.
std::string EntryText(const MGameTableEntry& entry) {
  std::string text;
  for (const MGameCondAct& item : entry.TableEntry) {
    const CondActInfo* info = CondActByCode(item.Code);
    if (!info) continue;
    if (!text.empty()) text += ' ';
    text += info->name;
    if (info->data_count > 0) text += Str(' ', item.Data1);
    if (info->data_count > 1) text += Str(' ', item.Data2);
  }
  return text;
}

bool SaveMessagePictures(EditorWindows& windows, const QString& dir) {
  const Project& project = windows.project();
  QtDialogHost& host = windows.Host();
  bool saved = SaveWindowPicture(windows.Window("TMessageDlg"), dir);
  saved = SaveWindowPicture(windows.Window("TIntMsgDlg"), dir) && saved;
  saved = Notice<TNoMoreMessagesDlg>(host, fw::TNoMoreMessagesDlg{}, dir) && saved;
  saved = Notice<TNoMoreIntMsgsDlg>(host, fw::TNoMoreIntMsgsDlg{}, dir) && saved;

  fw::TModifyMessage modify;
  const IntMessage* message = project.int_messages.MessageAt(0);
  modify.message_number = message ? Str(message->number) : "1";
  modify.text.text = message ? FormText(message->text) : "It's dark.";
  return Picture<TModifyMessage>(host, modify, dir) && saved;
}

bool SaveActionPictures(EditorWindows& windows, const QString& dir) {
  const Project& project = windows.project();
  const Vocabulary& words = project.vocabulary;
  QtDialogHost& host = windows.Host();
  fw::TActDlg& editor = windows.Editors().actions;
  if (project.tables.GetTableCount() != 0) editor.FormShow();
  auto* actions = static_cast<TActDlg*>(windows.Window("TActDlg"));
  actions->ShowLabels();
  bool saved = SaveWindowPicture(actions, dir);

  const MGameTableEntry* entry = ShownEntry(project.tables);
  const MGameTableEntry example{{{FindCondAct("MES"), 1, 0}, {FindCondAct("DONE"), 0, 0}}, 0, 0};
  if (!entry) entry = &example;
  const std::string verb = FormText(KeyText(words, entry->Verb, kVerb));
  const std::string noun = FormText(KeyText(words, entry->Noun, kNoun));
  const WordTexts texts(words);

  fw::TNewEntryDlg new_entry;
  new_entry.verb_box.text = verb;
  new_entry.noun_box.text = noun;
  saved = Picture<TNewEntryDlg>(host, new_entry, dir) && saved;

  fw::TEnterEntryDlg enter;
  enter.second_line = Str('"', verb, ' ', noun, '"', " in table ", project.tables.CurrentTable);
  enter.entry.text = FormText(EntryText(*entry));
  saved = Picture<TEnterEntryDlg>(host, enter, dir) && saved;

  fw::TMatchDialog match;
  match.verb = verb;
  match.noun = noun;
  for (const std::string& line : EntryListingLines(*entry, texts)) {
    match.lines.push_back(FormText(line));
  }
  saved = Picture<TMatchDialog>(host, match, dir) && saved;

  // The current table's entries, as View Entries lists them.
  fw::TViewInfoDlg view;
  view.caption = "View Table Entries";
  view.first_heading.clear();
  view.second_heading.clear();
  if (const MGameTable* table = project.tables.TableByNumber(project.tables.CurrentTable)) {
    for (const MGameTableEntry& e : table->Table) {
      for (const std::string& line : EntryListingLines(e, texts)) {
        view.lines.push_back(FormText(line));
      }
      view.lines.emplace_back(" ");
    }
  }
  view.lines.emplace_back("---------------------------------------");
  return Picture<TViewInfoDlg>(host, view, dir) && saved;
}

}  // namespace

bool SaveMessageAndActionScreenshots(EditorWindows& windows, const QString& dir) {
  const bool messages = SaveMessagePictures(windows, dir);
  return SaveActionPictures(windows, dir) && messages;
}

}  // namespace fw::qt
