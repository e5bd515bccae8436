/*
 * Builds a dialog with a label, a bold number and a large text field that wraps its lines. Load
 * sets all three from the form, but Store writes back only the text, the one part the author can
 * edit. The host reuses a single window, so Load also replaces what the last showing left.
 */
#include "editors/windows/t_change_loc_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {

TChangeLocDlgWindow::TChangeLocDlgWindow(QWidget* parent) : FormDialog("TChangeLocDlg", parent) {
  label_ = new QLabel(this);
  SetNames(label_, "Label1");
  location_number_ = new QLabel(this);
  SetNames(location_number_, "LocationNumber");
  // font() gives a copy, so the bold version has to be set on the label again to take effect.
  QFont bold = location_number_->font();
  bold.setBold(true);
  location_number_->setFont(bold);
  memo_ = new QPlainTextEdit(this);
  SetNames(memo_, "Memo1");
  memo_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  memo_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  memo_->setTabChangesFocus(true);  // Tab leaves the field, so the keyboard reaches the buttons
  const QFontMetrics metrics = memo_->fontMetrics();
  memo_->setFixedSize(metrics.averageCharWidth() * 64, metrics.lineSpacing() * 14);
  label_->setBuddy(memo_);

  auto* number_row = new QHBoxLayout;
  number_row->addWidget(label_);
  number_row->addWidget(location_number_);
  number_row->addStretch();
  auto* panel = new QFrame(this);
  SetNames(panel, "Panel1");
  panel->setFrameShape(QFrame::StyledPanel);
  auto* panel_layout = new QVBoxLayout(panel);
  // Adding the field to this layout makes the panel its parent in place of the dialog.
  panel_layout->addWidget(memo_);
  Body()->addLayout(number_row);
  Body()->addWidget(panel);
  SetFirstFocus(memo_);
}

void TChangeLocDlgWindow::Load(const fw::TChangeLocDlg& form) {
  label_->setText(FromForm(form.label));
  // The label stands outside the field's panel, where Qt does not look for it.
  memo_->setAccessibleName(label_->text());
  location_number_->setText(FromForm(form.location_number));
  qt::Load(form.memo, memo_);
}

void TChangeLocDlgWindow::Store(fw::TChangeLocDlg& form) const { qt::Store(memo_, form.memo); }

Answer TChangeLocDlgWindow::Show(fw::TChangeLocDlg& form) {
  return Run(
      form, [&] { Load(form); }, [&] { Store(form); });
}

Answer QtDialogHost::Show(fw::TChangeLocDlg& form) {
  return Dialog<TChangeLocDlgWindow>().Show(form);
}

}  // namespace fw::qt
