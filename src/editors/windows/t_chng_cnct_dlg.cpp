#include "editors/windows/t_chng_cnct_dlg.h"

#include <QGridLayout>
#include <QHBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

constexpr int kRowsPerColumn = 7;

}  // namespace

TChngCnctDlgWindow::TChngCnctDlgWindow(QWidget* parent) : FormDialog("TChngCnctDlg", parent) {
  SetCloseBox(false);
  auto* location = new QLabel(FormLabel(fw::TChngCnctDlg::kLocationLabel), this);
  location_number_ = new QLabel(this);
  SetNames(location_number_, "LocNumber");
  QFont bold = location_number_->font();
  bold.setBold(true);
  location_number_->setFont(bold);
  auto* top = new QHBoxLayout;
  top->addWidget(location);
  top->addWidget(location_number_);
  top->addStretch();
  Body()->addLayout(top);

  // Room for a word of ten capitals, so that the walk does not resize the dialog at every step.
  const int label_width = fontMetrics().horizontalAdvance(QStringLiteral("NNNNNNNNNN"));
  auto* grid = new QGridLayout;
  grid->setHorizontalSpacing(8);
  grid->setColumnMinimumWidth(3, 24);  // between the two columns
  QWidget* previous = nullptr;
  for (int k = 0; k < kExitCount; ++k) {
    const QString number = QString::number(k + 1);
    Row& row = rows_[static_cast<std::size_t>(k)];
    row.label = new QLabel(FormLabel(kDeadRowLabel), this);
    SetNames(row.label, "RowLabel" + number);
    row.label->setTextFormat(Qt::PlainText);
    row.label->setMinimumWidth(label_width);
    auto* to = new QLabel(FormLabel(fw::TChngCnctDlg::kTo), this);
    SetNames(to, "ToLabel" + number);
    row.destination = new NumberSpin(this);
    SetNames(row.destination, "dest" + number);
    row.label->setBuddy(row.destination);  // the field is spoken as its direction
    row.destination->setFixedWidth(fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
    const int line = k % kRowsPerColumn;
    const int column = k < kRowsPerColumn ? 0 : 4;
    grid->addWidget(row.label, line, column);
    grid->addWidget(to, line, column + 1);
    grid->addWidget(row.destination, line, column + 2);
    // Tab goes down the left column, then down the right one: in row order.
    if (previous) setTabOrder(previous, row.destination);
    previous = row.destination;
  }
  Body()->addLayout(grid);
}

void TChngCnctDlgWindow::Load(const fw::TChngCnctDlg& form) {
  location_number_->setText(FromForm(form.location_number));
  NumberSpin* first_editable = nullptr;
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    rows_[k].label->setText(FromForm(form.rows[k].label));
    qt::Load(form.rows[k].destination, rows_[k].destination);
    if (!first_editable && !form.rows[k].destination.read_only) {
      first_editable = rows_[k].destination;
    }
  }
  // The author starts at the first exit there is to set; a view starts at OK.
  SetFirstFocus(first_editable);
  if (first_editable) first_editable->selectAll();
}

void TChngCnctDlgWindow::Store(fw::TChngCnctDlg& form) const {
  for (std::size_t k = 0; k < rows_.size(); ++k) {
    qt::Store(rows_[k].destination, form.rows[k].destination);
  }
}

Answer TChngCnctDlgWindow::Show(fw::TChngCnctDlg& form) {
  return Run(
      form, [&] { Load(form); }, [&] { Store(form); });
}

Answer QtDialogHost::Show(fw::TChngCnctDlg& form) {
  return Dialog<TChngCnctDlgWindow>().Show(form);
}

}  // namespace fw::qt
