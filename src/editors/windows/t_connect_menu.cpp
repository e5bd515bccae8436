/*
 * Offers two actions and Exit, and passes each click to the editor, which must outlive the window.
 * Exit and Esc both go through reject(), so the editor's own exit step runs whichever one is used.
 */
#include "editors/windows/t_connect_menu.h"

namespace fw::qt {

TConnectMenuWindow::TConnectMenuWindow(fw::TConnectMenu& editor, QWidget* parent)
    : EditorWindow("TConnectMenu", fw::TConnectMenu::kCaption, parent), editor_(editor) {
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  QPushButton* change =
      NewLargeButton("ChngCnct", tr("&Modify Connections"), [this] { editor_.ChngCnctClick(); });
  QPushButton* view =
      NewLargeButton("ViewCnct", tr("&View Connections"), [this] { editor_.ViewCnctClick(); });
  QPushButton* exit = NewButton("ExitBtn", tr("E&xit"), [this] { reject(); });
  // No button is the default: Enter presses the one with the focus.
  for (QPushButton* button : {change, view, exit}) button->setAutoDefault(true);

  LayOutMenu({{change, view}}, exit);
  SetFirstFocus(change);
}

void TConnectMenuWindow::showEvent(QShowEvent* event) {
  EditorWindow::showEvent(event);
  editor_.FormShow();
}

void TConnectMenuWindow::reject() {
  // The editor is told first, while the window is still open; the base class then closes it.
  editor_.ExitBtnClick();
  EditorWindow::reject();
}

}  // namespace fw::qt
