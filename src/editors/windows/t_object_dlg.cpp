#include "editors/windows/t_object_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fw::qt {

TObjectDlg::TObjectDlg(fw::TObjectDlg& editor, QWidget* parent)
    : EditorWindow("TObjectDlg", fw::TObjectDlg::kCaption, parent), editor_(editor) {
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

  auto* grid = new QGridLayout;
  grid->addWidget(add, 0, 0);
  grid->addWidget(remove, 0, 1);
  grid->addWidget(change, 1, 0);
  grid->addWidget(view, 1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(bottom);

  setTabOrder(add, remove);
  setTabOrder(remove, change);
  setTabOrder(change, view);
  setTabOrder(view, exit);
  SetFirstFocus(add);
}

}  // namespace fw::qt
