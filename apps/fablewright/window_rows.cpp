/*
 * Turns a window's id into its Qt window through a constant table that pairs each id with a plain
 * function. The table's functions are instances of three templates: one fetches an editor and also
 * registers how the host opens it, one only fetches a dialog, and one calls the program's own
 * maker. A lookup goes by position and not by search, so the table has to keep the order of the
 * start-up table, which is checked while compiling.
 */
#include "window_rows.h"

#include <cstddef>
#include <iterator>

#include "editors/windows/t_act_dlg.h"
#include "editors/windows/t_add_word_dlg.h"
#include "editors/windows/t_change_loc_dlg.h"
#include "editors/windows/t_chng_cnct_dlg.h"
#include "editors/windows/t_clash_dlg.h"
#include "editors/windows/t_connect_menu.h"
#include "editors/windows/t_del_word_dlg.h"
#include "editors/windows/t_enter_entry_dlg.h"
#include "editors/windows/t_enter_number_dlg.h"
#include "editors/windows/t_int_msg_dlg.h"
#include "editors/windows/t_location_dlg.h"
#include "editors/windows/t_match_dialog.h"
#include "editors/windows/t_message_dlg.h"
#include "editors/windows/t_modify_message.h"
#include "editors/windows/t_new_entry_dlg.h"
#include "editors/windows/t_new_obj_dlg.h"
#include "editors/windows/t_no_more_dlgs.h"
#include "editors/windows/t_object_dlg.h"
#include "editors/windows/t_save_to_emergency_file_dlg.h"
#include "editors/windows/t_view_info_dlg.h"
#include "editors/windows/t_view_vcb_dlg.h"
#include "editors/windows/t_vocab_dlg.h"

namespace fw::desktop {
namespace {

using Maker = QWidget* (*)(ProgramWindows& program, WindowId id);

// One row of the table. The id takes no part in making the window; it is there so that the order
// can be checked.
struct WindowMaker {
  WindowId id;
  Maker make;
};

// An editor window, which its button of the main window opens.
template <typename Window>
QWidget* Editor(ProgramWindows& program, WindowId id) {
  qt::EditorWindows& editors = program.editors();
  // The opener runs long after this function has returned. Both captures refer to the objects
  // themselves and not to the local names, so the program and its editors must outlive the host's
  // use of it.
  program.host().SetOpener(id, [&program, &editors] {
    editors.RunModal<Window>();
    // Reached only once the modal run has returned, so the program sees what the editor left
    // behind.
    program.AfterModal();
  });
  return &editors.Get<Window>();
}

// A dialog of the editors, which they open themselves.
template <typename Window>
QWidget* Dialog(ProgramWindows& program, WindowId) {
  return &program.editors().Get<Window>();
}

// A window of the application shell, or the play window.
template <QWidget* (ProgramWindows::*kMake)()>
QWidget* ByProgram(ProgramWindows& program, WindowId) {
  // The member pointer is a template argument, which leaves a function without state that fits
  // Maker; the call through it is still virtual.
  return (program.*kMake)();
}

using P = ProgramWindows;
using W = WindowId;

// One line per row of the start-up table, in its order.
constexpr WindowMaker kWindowMakers[] = {
    {W::kMainMenu, &ByProgram<&P::MakeMainWindow>},
    {W::kAddWordDlg, &Dialog<qt::TAddWordDlgWindow>},
    {W::kAboutBox, &ByProgram<&P::MakeAboutBox>},
    {W::kVocabDlg, &Editor<qt::TVocabDlgWindow>},
    {W::kViewVcbDlg, &Dialog<qt::TViewVcbDlgWindow>},
    {W::kDelWordDlg, &Dialog<qt::TDelWordDlgWindow>},
    {W::kLocationDlg, &Editor<qt::TLocationDlgWindow>},
    {W::kChangeLocDlg, &Dialog<qt::TChangeLocDlgWindow>},
    {W::kEnterNumberDlg, &Dialog<qt::TEnterNumberDlgWindow>},
    {W::kMessageDlg, &Editor<qt::TMessageDlgWindow>},
    {W::kObjectDlg, &Editor<qt::TObjectDlgWindow>},
    {W::kNewObjDlg, &Dialog<qt::TNewObjDlgWindow>},
    {W::kNoMoreMessagesDlg, &Dialog<qt::TNoMoreMessagesDlgWindow>},
    {W::kClashDlg, &Dialog<qt::TClashDlgWindow>},
    {W::kConnectMenu, &Editor<qt::TConnectMenuWindow>},
    {W::kChngCnctDlg, &Dialog<qt::TChngCnctDlgWindow>},
    {W::kIntMsgDlg, &Editor<qt::TIntMsgDlgWindow>},
    {W::kModifyMessage, &Dialog<qt::TModifyMessageWindow>},
    {W::kNoMoreIntMsgsDlg, &Dialog<qt::TNoMoreIntMsgsDlgWindow>},
    {W::kTestUnit, &ByProgram<&P::MakePlayWindow>},
    {W::kDebugWindow, &ByProgram<&P::MakeDebugWindow>},
    {W::kActDlg, &Editor<qt::TActDlgWindow>},
    {W::kViewInfoDlg, &Dialog<qt::TViewInfoDlgWindow>},
    {W::kNewEntryDlg, &Dialog<qt::TNewEntryDlgWindow>},
    {W::kEnterEntryDlg, &Dialog<qt::TEnterEntryDlgWindow>},
    {W::kMiscOpt, &ByProgram<&P::MakeMiscOpt>},
    {W::kMatchDialog, &Dialog<qt::TMatchDialogWindow>},
    {W::kSaveToEmergencyFileDlg, &Dialog<qt::TSaveToEmergencyFileDlgWindow>},
    {W::kWorkbench, &ByProgram<&P::MakeWorkbench>},
};

// Compares lengths first, then ids place by place. With kAboutBox and kVocabDlg swapped here, for
// example, the lengths still agree but the loop returns false at i = 2.
constexpr bool OneMakerPerRow() {
  if (std::size(kWindowMakers) != kWindowCount) return false;
  for (std::size_t i = 0; i < kWindowCount; ++i) {
    if (kWindowMakers[i].id != kStartUpTable[i].id) return false;
  }
  return true;
}
static_assert(OneMakerPerRow(), "every row of the start-up table needs its maker, in order");

}  // namespace

QWidget* MakeWindow(ProgramWindows& program, WindowId id) {
  // The index must be below kWindowCount, as nothing checks it here. Position 3, for instance,
  // holds kVocabDlg, whose maker also sets the opener.
  const WindowMaker& maker = kWindowMakers[WindowIndex(id)];
  return maker.make(program, id);
}

}  // namespace fw::desktop
