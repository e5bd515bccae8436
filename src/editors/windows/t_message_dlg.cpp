/*
 * Builds the messages menu window and ties its buttons to the editor. The Exit button and reject
 * share one way out, which calls the editor's ExitClick first and then accepts the window.
 */
#include "editors/windows/t_message_dlg.h"

namespace fw::qt {

TMessageDlgWindow::TMessageDlgWindow(fw::TMessageDlg& editor, QWidget* parent)
    : EditorWindow("TMessageDlg", fw::TMessageDlg::kCaption, parent), editor_(editor) {
  QPushButton* new_message =
      NewLargeButton("NewMessage", tr("&New Message"), [this] { editor_.NewMessageClick(); });
  QPushButton* del_message =
      NewLargeButton("DelMessage", tr("&Delete Message"), [this] { editor_.DelMessageClick(); });
  QPushButton* modify_message = NewLargeButton("ModifyMessage", tr("&Modify Message"),
                                               [this] { editor_.ModifyMessageClick(); });
  QPushButton* view_messages =
      NewLargeButton("ViewMessages", tr("&View Messages"), [this] { editor_.ViewMessagesClick(); });
  QPushButton* exit = NewButton("Exit", tr("E&xit"), [this] { Exit(); });
  new_message->setDefault(true);

  LayOutMenu({{new_message, del_message}, {modify_message, view_messages}}, exit);
  SetFirstFocus(new_message);
}

void TMessageDlgWindow::Exit() {
  editor_.ExitClick();
  accept();
}

// The base reject is not called, so leaving by Esc also ends with the accepted result, after the
// editor has been told.
void TMessageDlgWindow::reject() { Exit(); }

}  // namespace fw::qt
