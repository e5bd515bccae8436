/*
 * Builds a menu window whose four large buttons call straight into the location editor it was
 * given, while Exit accepts the window without telling the editor.
 */
#include "editors/windows/t_location_dlg.h"

namespace fw::qt {

TLocationDlgWindow::TLocationDlgWindow(fw::TLocationDlg& editor, QWidget* parent)
    : EditorWindow("TLocationDlg", fw::TLocationDlg::kCaption, parent), editor_(editor) {
  // The handlers go through the stored reference, so the editor must outlive the window.
  QPushButton* new_loc =
      NewLargeButton("NewLoc", tr("&New Location"), [this] { editor_.NewLocClick(); });
  QPushButton* chng_loc =
      NewLargeButton("ChngLoc", tr("&Modify Location"), [this] { editor_.ChngLocClick(); });
  QPushButton* del_loc =
      NewLargeButton("DelLoc", tr("&Delete Location"), [this] { editor_.DelLocClick(); });
  QPushButton* view_locs =
      NewLargeButton("ViewLocs", tr("&View Locations"), [this] { editor_.ViewLocsClick(); });
  QPushButton* exit = NewButton("Exit", tr("E&xit"), [this] { accept(); });
  // Enter presses this button unless another auto-default button has the focus.
  new_loc->setDefault(true);

  LayOutMenu({{new_loc, del_loc}, {chng_loc, view_locs}}, exit);
  SetFirstFocus(new_loc);
}

}  // namespace fw::qt
