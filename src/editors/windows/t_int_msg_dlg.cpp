#include "editors/windows/t_int_msg_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fw::qt {

TIntMsgDlg::TIntMsgDlg(fw::TIntMsgDlg& editor, QWidget* parent)
    : EditorWindow("TIntMsgDlg", fw::TIntMsgDlg::kCaption, parent) {
  QPushButton* new_msg =
      NewLargeButton("NewMsg", tr("&New Message"), [&editor] { editor.NewMsgClick(); });
  QPushButton* chng_msg =
      NewLargeButton("ChngMsg", tr("&Modify Message"), [&editor] { editor.ChngMsgClick(); });
  QPushButton* view_msgs =
      NewLargeButton("ViewMsgs", tr("&View Messages"), [&editor] { editor.ViewMsgsClick(); });
  QPushButton* exit = NewButton("ExitBtn", tr("E&xit"), [this] { accept(); });
  // No button is the default: Enter presses the one that has the focus.
  for (QPushButton* button : {new_msg, chng_msg, view_msgs, exit}) button->setAutoDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(new_msg, 0, 0);
  grid->addWidget(chng_msg, 0, 1);
  grid->addWidget(view_msgs, 1, 0);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(bottom);

  setTabOrder(new_msg, chng_msg);
  setTabOrder(chng_msg, view_msgs);
  setTabOrder(view_msgs, exit);
  SetFirstFocus(new_msg);
}

}  // namespace fw::qt
