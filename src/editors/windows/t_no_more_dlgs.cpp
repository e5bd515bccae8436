/*
 * Shows a fixed notice: a picture beside three texts that the derived class hands to the
 * constructor. There is nothing to load or store, so Show gives Run two empty steps and returns
 * its answer. The two host overloads differ only in the window class they pick.
 */
#include "editors/windows/t_no_more_dlgs.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "editors/windows/exclamation_picture.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

constexpr int kTextWidth = 360;

}  // namespace

NoMoreDialog::NoMoreDialog(const QString& class_name, const std::array<std::string_view, 3>& texts,
                           QWidget* parent)
    : FormDialog(class_name, parent) {
  auto* lines = new QVBoxLayout;
  for (std::size_t i = 0; i < texts.size(); ++i) {
    // Names count from 1, so texts[0] becomes Label1 and texts[2] becomes Label3.
    lines->addWidget(
        NewTextLine(FormLabel(texts[i]), QStringLiteral("Label%1").arg(i + 1), kTextWidth, this));
  }
  auto* row = new QHBoxLayout;
  row->addWidget(NewExclamationLabel(this), 0, Qt::AlignTop);
  row->addSpacing(8);
  row->addLayout(lines);
  Body()->addLayout(row);
}

Answer NoMoreDialog::Show(Form& form) {
  return Run(
      form, [] {}, [] {});
}

Answer QtDialogHost::Show(fw::TNoMoreMessagesDlg& form) {
  return Dialog<TNoMoreMessagesDlgWindow>().Show(form);
}
Answer QtDialogHost::Show(fw::TNoMoreIntMsgsDlg& form) {
  return Dialog<TNoMoreIntMsgsDlgWindow>().Show(form);
}

}  // namespace fw::qt
