#include "editors/windows/t_view_info_dlg.h"

#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHideEvent>
#include <QStyle>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"
#include "editors/windows/resizable.h"

namespace fw::qt {
namespace {

// Wide enough for an entry line with two data items, high enough to read a few entries.
constexpr int kColumns = 48;
constexpr int kRows = 20;
// Where the rows of a list view put their tab stops.
constexpr int kTabStop = 80;

QLabel* NewHeading(const QString& name, QWidget* parent) {
  QLabel* label = NewTextLine({}, name, 0, parent);
  label->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  return label;
}

}  // namespace

TViewInfoDlgWindow::TViewInfoDlgWindow(QWidget* parent) : FormDialog("TViewInfoDlg", parent) {
  first_heading_ = NewHeading("Label1", this);
  second_heading_ = NewHeading("Label2", this);
  listing_ = new LineList(this);
  SetNames(listing_, "Memo1", tr("Listing"));
  listing_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  const QFontMetrics metrics(listing_->font());
  listing_->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * kColumns,
                           metrics.lineSpacing() * kRows);
  // The second heading stands over the entry counts, three tab stops into each line, past the
  // listing's frame and the margin before each row's text.
  first_heading_->setFixedWidth(3 * kTabStop + listing_->frameWidth() +
                                style()->pixelMetric(QStyle::PM_FocusFrameHMargin) + 1);
  auto* headings = new QHBoxLayout;
  headings->addWidget(first_heading_);
  headings->addWidget(second_heading_, 1);
  Body()->addLayout(headings);
  Body()->addWidget(listing_, 1);
  MakeResizable(this);
}

void TViewInfoDlgWindow::hideEvent(QHideEvent* event) {
  listing_->SetLines({});
  FormDialog::hideEvent(event);
}

void TViewInfoDlgWindow::Load(const fw::TViewInfoDlg& form) {
  first_heading_->setText(FromForm(form.first_heading));
  second_heading_->setText(FromForm(form.second_heading));
  listing_->SetLines(form.lines);
}

Answer TViewInfoDlgWindow::Show(fw::TViewInfoDlg& form) {
  return Run(
      form, [&] { Load(form); }, [] {});
}

Answer QtDialogHost::Show(fw::TViewInfoDlg& form) {
  return Dialog<TViewInfoDlgWindow>().Show(form);
}

}  // namespace fw::qt
