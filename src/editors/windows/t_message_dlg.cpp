#include "editors/windows/t_message_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fw::qt {

TMessageDlg::TMessageDlg(fw::TMessageDlg& editor, QWidget* parent)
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

  auto* grid = new QGridLayout;
  grid->addWidget(new_message, 0, 0);
  grid->addWidget(del_message, 0, 1);
  grid->addWidget(modify_message, 1, 0);
  grid->addWidget(view_messages, 1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(bottom);

  setTabOrder(new_message, del_message);
  setTabOrder(del_message, modify_message);
  setTabOrder(modify_message, view_messages);
  setTabOrder(view_messages, exit);
  SetFirstFocus(new_message);
}

void TMessageDlg::Exit() {
  editor_.ExitClick();
  accept();
}

void TMessageDlg::reject() { Exit(); }

}  // namespace fw::qt
