// The messages, internal messages and action tables editors' windows as an author sees them on
// the loaded project.
#include <algorithm>
#include <string>

#include "core/str.h"
#include "database/condacts.h"
#include "editor_screenshots.h"
#include "editors/form_text.h"
#include "editors/windows/t_act_dlg.h"
#include "editors/windows/t_int_msg_dlg.h"
#include "editors/windows/t_message_dlg.h"

namespace fw::qt {
namespace {

// An entry keyed by two words if the project has one, for the dialogs that show one entry;
// else the first entry with items. With the table that holds it.
struct Shown {
  const MGameTable* table = nullptr;
  const MGameTableEntry* entry = nullptr;
};

Shown ShownEntry(const ActionTables& tables) {
  Shown first;
  for (const MGameTable& table : tables.Tables) {
    for (const MGameTableEntry& entry : table.Table) {
      if (entry.TableEntry.empty()) continue;
      if (!IsWildcard(entry.Verb) && !IsWildcard(entry.Noun)) return {&table, &entry};
      if (!first.entry) first = {&table, &entry};
    }
  }
  return first;
}

// How many entries of the table the deletion of this entry's words offers.
std::size_t MatchesOf(const MGameTable& table, const MGameTableEntry& shown) {
  return static_cast<std::size_t>(
      std::count_if(table.Table.begin(), table.Table.end(), [&](const MGameTableEntry& entry) {
        return entry.Verb == shown.Verb && entry.Noun == shown.Noun && !entry.TableEntry.empty();
      }));
}

// The word of an entry's key as the author types it.
std::string KeyText(const Vocabulary& words, Id value, WordType type) {
  if (value == kAnyWord) return "*";
  if (value == kAnyWordHash) return "#";
  return FormText(words.WordTextOf(value, type));
}

// The entry as the author would type it.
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
  return FormText(text);
}

// The verb and noun typed into the entry dialog, then OK.
std::function<Answer(fw::TNewEntryDlg&)> TypeKey(std::string verb, std::string noun,
                                                 Answer answer) {
  return [verb = std::move(verb), noun = std::move(noun), answer](fw::TNewEntryDlg& form) {
    form.verb_box.text = verb;
    form.noun_box.text = noun;
    return answer;
  };
}

// The notices that every message number is taken, on a project whose numbers all are.
bool PicturesOfFullMessages(CameraHost& camera) {
  SideProject side(camera);
  for (std::size_t n = 1; n <= kMaxNumber; ++n) {
    side.project.messages.Append(MGameMessage{static_cast<Id>(n), "."});
    side.project.int_messages.AddMessage(static_cast<Id>(n), ".");
  }
  camera.Shoot<fw::TNoMoreMessagesDlg>(Answer::kOk);
  side.editors.messages.NewMessageClick();
  camera.Shoot<fw::TNoMoreIntMsgsDlg>(Answer::kOk);
  side.editors.int_messages.NewMsgClick();
  return camera.Done();
}

bool SaveMessagePictures(const EditorStage& stage) {
  const Project& project = stage.windows.project();
  CameraHost& camera = stage.camera;
  bool saved = SaveWindowPicture(&stage.windows.Get<TMessageDlgWindow>(), stage.dir);
  saved = SaveWindowPicture(&stage.windows.Get<TIntMsgDlgWindow>(), stage.dir) && saved;
  saved = PicturesOfFullMessages(camera) && saved;

  // The first internal message opened for a change.
  const IntMessage* message = project.int_messages.MessageAt(0);
  if (!message) return saved;
  TypeNumber(camera, message->number);
  camera.Shoot<fw::TModifyMessage>(Answer::kCancel);
  stage.editors.int_messages.ChngMsgClick();
  return camera.Done() && saved;
}

// The author makes this table the current one.
void SelectTable(CameraHost& camera, fw::TActDlg& editor, Id number) {
  TypeNumber(camera, number);
  editor.SelTableClick();
}

// The author starts an entry for the shown entry's words in the current table, typing the
// entry, and cancels; lists the current table if it has entries; then, in the shown entry's table,
// asks to delete the entries of its words, answering No to each.
bool PicturesOfEntries(const EditorStage& stage, const Shown& shown) {
  const ActionTables& tables = stage.windows.project().tables;
  const Vocabulary& words = stage.windows.project().vocabulary;
  CameraHost& camera = stage.camera;
  fw::TActDlg& editor = stage.editors.actions;
  const std::string verb = KeyText(words, shown.entry->Verb, kVerb);
  const std::string noun = KeyText(words, shown.entry->Noun, kNoun);

  camera.Next<fw::TNewEntryDlg>(TypeKey(verb, noun, Answer::kOk), Shot::kAsTyped);
  camera.Next<fw::TEnterEntryDlg>(
      [text = EntryText(*shown.entry)](fw::TEnterEntryDlg& form) {
        form.entry.text = text;
        return Answer::kCancel;
      },
      Shot::kAsTyped);
  editor.AddEntryClick();
  bool saved = camera.Done();

  const MGameTable* listed = tables.TableByNumber(tables.CurrentTable);
  if (listed && !listed->Table.empty()) {
    camera.Shoot<fw::TViewInfoDlg>(Answer::kOk);
    editor.ViewEntriesClick();
    saved = camera.Done() && saved;
  }

  const Id current = tables.CurrentTable;
  SelectTable(camera, editor, shown.table->TableNumber);
  camera.Next<fw::TNewEntryDlg>(TypeKey(verb, noun, Answer::kOk));
  camera.Shoot<fw::TMatchDialog>(Answer::kNo);
  for (std::size_t n = 1; n < MatchesOf(*shown.table, *shown.entry); ++n) {
    camera.Next<fw::TMatchDialog>([](fw::TMatchDialog&) { return Answer::kNo; });
  }
  editor.DelEntryClick();
  SelectTable(camera, editor, current);
  return camera.Done() && saved;
}

bool SaveActionPictures(const EditorStage& stage) {
  const Project& project = stage.windows.project();
  fw::TActDlg& editor = stage.windows.Editors().actions;
  if (project.tables.GetTableCount() != 0) editor.FormShow();
  TActDlgWindow* actions = &stage.windows.Get<TActDlgWindow>();
  actions->ShowLabels();
  const bool saved = SaveWindowPicture(actions, stage.dir);
  const Shown shown = ShownEntry(project.tables);
  return shown.entry ? PicturesOfEntries(stage, shown) && saved : saved;
}

}  // namespace

bool SaveMessageAndActionScreenshots(const EditorStage& stage) {
  const bool messages = SaveMessagePictures(stage);
  return SaveActionPictures(stage) && messages;
}

}  // namespace fw::qt
