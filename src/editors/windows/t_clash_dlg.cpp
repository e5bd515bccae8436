/*
 * Tells which object uses a word, in fixed lines of text with two changing values among them. The
 * fixed lines are filled once, when the window is built; Load sets only the object's number and
 * short name before a showing. The host keeps the window, so both values must be set each time.
 */
#include "editors/windows/t_clash_dlg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/exclamation_picture.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

constexpr int kTextWidth = 380;

QLabel* Line(std::string_view text, const QString& name, QWidget* parent) {
  return NewTextLine(FormLabel(text), name, kTextWidth, parent);
}

}  // namespace

TClashDlgWindow::TClashDlgWindow(QWidget* parent) : FormDialog("TClashDlg", parent) {
  SetCloseBox(false);
  const auto& texts = fw::TClashDlg::kTexts;
  auto* lines = new QVBoxLayout;
  object_number_ = NewValueLine("ObjectNumber", kTextWidth, this);
  short_name_ = NewValueLine("ShortName", kTextWidth, this);
  // The order of these calls is the order on screen: the number follows the second text and the
  // short name follows the third.
  lines->addWidget(Line(texts[0], "Label1", this));
  lines->addWidget(Line(texts[1], "Label2", this));
  lines->addWidget(object_number_);
  lines->addWidget(Line(texts[2], "Label3", this));
  lines->addWidget(short_name_);
  lines->addWidget(Line(texts[3], "Label4", this));
  lines->addWidget(Line(texts[4], "Label5", this));

  auto* row = new QHBoxLayout;
  row->addWidget(NewExclamationLabel(this), 0, Qt::AlignTop);
  row->addSpacing(8);
  row->addLayout(lines);
  Body()->addLayout(row);
}

void TClashDlgWindow::Load(const fw::TClashDlg& form) {
  object_number_->setText(FromForm(form.object_number));
  short_name_->setText(FromForm(form.short_name));
}

Answer TClashDlgWindow::Show(fw::TClashDlg& form) {
  // The second step is empty because the dialog has no field to edit, so there is nothing to write
  // back to the form.
  return Run(
      form, [&] { Load(form); }, [] {});
}

Answer QtDialogHost::Show(fw::TClashDlg& form) { return Dialog<TClashDlgWindow>().Show(form); }

}  // namespace fw::qt
