#include "editors/windows/editor_windows.h"

#include <QDialog>

// The windows of each family, one block per family.
// Vocabulary and locations.
#include "editors/windows/t_add_word_dlg.h"
#include "editors/windows/t_change_loc_dlg.h"
#include "editors/windows/t_clash_dlg.h"
#include "editors/windows/t_del_word_dlg.h"
#include "editors/windows/t_enter_number_dlg.h"
#include "editors/windows/t_location_dlg.h"
#include "editors/windows/t_save_to_emergency_file_dlg.h"
#include "editors/windows/t_view_vcb_dlg.h"
#include "editors/windows/t_vocab_dlg.h"

// Connections and objects.
#include "editors/windows/t_chng_cnct_dlg.h"
#include "editors/windows/t_connect_menu.h"
#include "editors/windows/t_new_obj_dlg.h"
#include "editors/windows/t_object_dlg.h"

// Messages and action tables.
#include "editors/windows/t_act_dlg.h"
#include "editors/windows/t_enter_entry_dlg.h"
#include "editors/windows/t_int_msg_dlg.h"
#include "editors/windows/t_match_dialog.h"
#include "editors/windows/t_message_dlg.h"
#include "editors/windows/t_modify_message.h"
#include "editors/windows/t_new_entry_dlg.h"
#include "editors/windows/t_no_more_dlgs.h"
#include "editors/windows/t_view_info_dlg.h"

namespace fw::qt {
namespace {

using Maker = QWidget* (*)(EditorWindows&);

struct WindowClass {
  std::string_view name;
  Maker make;
};

// A dialog window, owned by the dialog host.
template <typename Window>
QWidget* MakeDialog(EditorWindows& windows) {
  return &windows.Host().Dialog<Window>();
}

// An editor window over its presenter in the editor set.
template <typename Window, auto kPresenter>
QWidget* MakeEditor(EditorWindows& windows) {
  return windows.Keep(std::make_unique<Window>(windows.Editors().*kPresenter));
}

// One line per window class, one block per family.
const WindowClass kWindowClasses[] = {
    // Vocabulary and locations.
    {"TVocabDlg", MakeEditor<TVocabDlg, &EditorSet::vocabulary>},
    {"TAddWordDlg", MakeDialog<TAddWordDlg>},
    {"TDelWordDlg", MakeDialog<TDelWordDlg>},
    {"TViewVcbDlg", MakeDialog<TViewVcbDlg>},
    {"TClashDlg", MakeDialog<TClashDlg>},
    {"TSaveToEmergencyFileDlg", MakeDialog<TSaveToEmergencyFileDlg>},
    {"TLocationDlg", MakeEditor<TLocationDlg, &EditorSet::locations>},
    {"TEnterNumberDlg", MakeDialog<TEnterNumberDlg>},
    {"TChangeLocDlg", MakeDialog<TChangeLocDlg>},

    // Connections and objects.
    {"TObjectDlg", MakeEditor<TObjectDlg, &EditorSet::objects>},
    {"TNewObjDlg", MakeDialog<TNewObjDlg>},
    {"TConnectMenu", MakeEditor<TConnectMenu, &EditorSet::connections>},
    {"TChngCnctDlg", MakeDialog<TChngCnctDlg>},

    // Messages and action tables.
    {"TMessageDlg", MakeEditor<TMessageDlg, &EditorSet::messages>},
    {"TNoMoreMessagesDlg", MakeDialog<TNoMoreMessagesDlg>},
    {"TIntMsgDlg", MakeEditor<TIntMsgDlg, &EditorSet::int_messages>},
    {"TModifyMessage", MakeDialog<TModifyMessage>},
    {"TNoMoreIntMsgsDlg", MakeDialog<TNoMoreIntMsgsDlg>},
    {"TActDlg", MakeEditor<TActDlg, &EditorSet::actions>},
    {"TNewEntryDlg", MakeDialog<TNewEntryDlg>},
    {"TEnterEntryDlg", MakeDialog<TEnterEntryDlg>},
    {"TMatchDialog", MakeDialog<TMatchDialog>},
    {"TViewInfoDlg", MakeDialog<TViewInfoDlg>},

    {"", nullptr},  // ends the table
};

Maker MakerOf(std::string_view name) {
  for (const WindowClass& c : kWindowClasses) {
    if (c.make && c.name == name) return c.make;
  }
  return nullptr;
}

}  // namespace

EditorWindows::~EditorWindows() {
  // The editor windows go before the editors they show.
  owned_.clear();
}

QWidget* EditorWindows::Keep(std::unique_ptr<QWidget> window) {
  owned_.push_back(std::move(window));
  return owned_.back().get();
}

QWidget* EditorWindows::Window(std::string_view class_name) {
  const auto found = made_.find(std::string(class_name));
  if (found != made_.end()) return found->second;
  const Maker make = MakerOf(class_name);
  if (!make) return nullptr;
  QWidget* window = make(*this);
  made_.emplace(std::string(class_name), window);
  return window;
}

bool EditorWindows::Create(std::string_view class_name) { return Window(class_name) != nullptr; }

void EditorWindows::RunModal(std::string_view class_name) {
  QWidget* window = Window(class_name);
  if (auto* dialog = qobject_cast<QDialog*>(window)) dialog->exec();
}

}  // namespace fw::qt
