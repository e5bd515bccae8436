/*
 * Builds a menu window of three large buttons, each forwarding its click to the editor object,
 * plus an Exit button that accepts the window itself.
 */
#include "editors/windows/t_int_msg_dlg.h"

namespace fw::qt {

TIntMsgDlgWindow::TIntMsgDlgWindow(fw::TIntMsgDlg& editor, QWidget* parent)
    : EditorWindow("TIntMsgDlg", fw::TIntMsgDlg::kCaption, parent) {
  // The click handlers capture the editor by reference, so it must outlive this window.
  QPushButton* new_msg =
      NewLargeButton("NewMsg", tr("&New Message"), [&editor] { editor.NewMsgClick(); });
  QPushButton* chng_msg =
      NewLargeButton("ChngMsg", tr("&Modify Message"), [&editor] { editor.ChngMsgClick(); });
  QPushButton* view_msgs =
      NewLargeButton("ViewMsgs", tr("&View Messages"), [&editor] { editor.ViewMsgsClick(); });
  QPushButton* exit = NewButton("ExitBtn", tr("E&xit"), [this] { accept(); });
  LayOutMenu({{new_msg, chng_msg}, {view_msgs}}, exit);
  SetFirstFocus(new_msg);
}

}  // namespace fw::qt
