#include "editors/windows/t_location_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fw::qt {

TLocationDlg::TLocationDlg(fw::TLocationDlg& editor, QWidget* parent)
    : EditorWindow("TLocationDlg", fw::TLocationDlg::kCaption, parent), editor_(editor) {
  QPushButton* new_loc =
      NewLargeButton("NewLoc", tr("&New Location"), [this] { editor_.NewLocClick(); });
  QPushButton* chng_loc =
      NewLargeButton("ChngLoc", tr("&Modify Location"), [this] { editor_.ChngLocClick(); });
  QPushButton* del_loc =
      NewLargeButton("DelLoc", tr("&Delete Location"), [this] { editor_.DelLocClick(); });
  QPushButton* view_locs =
      NewLargeButton("ViewLocs", tr("&View Locations"), [this] { editor_.ViewLocsClick(); });
  QPushButton* exit = NewButton("Exit", tr("E&xit"), [this] { accept(); });
  new_loc->setDefault(true);

  auto* grid = new QGridLayout;
  grid->addWidget(new_loc, 0, 0);
  grid->addWidget(del_loc, 0, 1);
  grid->addWidget(chng_loc, 1, 0);
  grid->addWidget(view_locs, 1, 1);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(exit);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(bottom);

  setTabOrder(new_loc, del_loc);
  setTabOrder(del_loc, chng_loc);
  setTabOrder(chng_loc, view_locs);
  setTabOrder(view_locs, exit);
  SetFirstFocus(new_loc);
}

}  // namespace fw::qt
