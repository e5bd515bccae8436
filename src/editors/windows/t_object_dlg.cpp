/*
 * Builds the objects menu window: four large buttons forward their clicks to the object editor,
 * and Exit accepts the window without calling it.
 */
#include "editors/windows/t_object_dlg.h"

namespace fw::qt {

TObjectDlgWindow::TObjectDlgWindow(fw::TObjectDlg& editor, QWidget* parent)
    : EditorWindow("TObjectDlg", fw::TObjectDlg::kCaption, parent), editor_(editor) {
  // The handlers use the stored reference, so the editor has to outlive the window.
  QPushButton* add =
      NewLargeButton("NewObject", tr("&New Object"), [this] { editor_.NewObjectClick(); });
  QPushButton* change =
      NewLargeButton("ChngObject", tr("&Modify Object"), [this] { editor_.ChngObjectClick(); });
  QPushButton* remove =
      NewLargeButton("DelObject", tr("&Delete Object"), [this] { editor_.DelObjectClick(); });
  QPushButton* view =
      NewLargeButton("ViewObjs", tr("&View Objects"), [this] { editor_.ViewObjsClick(); });
  QPushButton* exit = NewButton("ExitBtn", tr("E&xit"), [this] { accept(); });
  add->setDefault(true);
  LayOutMenu({{add, remove}, {change, view}}, exit);
  SetFirstFocus(add);
}

}  // namespace fw::qt
