/*
 * Asks for one number under a prompt that comes with the form. Load sets both and selects the
 * number; Store writes back the number alone. One window serves all its users, so the prompt is
 * set at each showing.
 */
#include "editors/windows/t_enter_number_dlg.h"

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {

TEnterNumberDlgWindow::TEnterNumberDlgWindow(QWidget* parent)
    : FormDialog("TEnterNumberDlg", parent) {
  prompt_ = new QLabel(this);
  SetNames(prompt_, "PromptLabel");
  // Without this, Qt would guess the format and could draw a prompt that looks like markup as rich
  // text.
  prompt_->setTextFormat(Qt::PlainText);
  // Room for the longest prompt of its users on one line.
  prompt_->setMinimumWidth(prompt_->fontMetrics().horizontalAdvance(
                               "Enter the table number you wish to be the CURRENT table.") +
                           8);
  number_ = new NumberSpin(this);
  SetNames(number_, "SpinEdit1");
  // Room for seven digits and 40 pixels more: with digits 7 pixels wide, 49 + 40 = 89.
  number_->setFixedWidth(number_->fontMetrics().horizontalAdvance(QStringLiteral("0000000")) + 40);
  prompt_->setBuddy(number_);
  Body()->addWidget(prompt_);
  Body()->addWidget(number_, 0, Qt::AlignLeft);
  SetFirstFocus(number_);
}

void TEnterNumberDlgWindow::Load(const fw::TEnterNumberDlg& form) {
  prompt_->setText(FromForm(form.prompt));
  qt::Load(form.number, number_);
  number_->selectAll();  // a new number replaces the last one as it is typed
}

void TEnterNumberDlgWindow::Store(fw::TEnterNumberDlg& form) const {
  qt::Store(number_, form.number);
}

Answer TEnterNumberDlgWindow::Show(fw::TEnterNumberDlg& form) {
  return Run(
      form, [&] { Load(form); }, [&] { Store(form); });
}

Answer QtDialogHost::Show(fw::TEnterNumberDlg& form) {
  return Dialog<TEnterNumberDlgWindow>().Show(form);
}

}  // namespace fw::qt
