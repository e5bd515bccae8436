/*
 * Takes an entry as one line of text, under a fixed line and a second one that Load sets for each
 * showing. Only the entry is copied back, directly in Show.
 */
#include "editors/windows/t_enter_entry_dlg.h"

#include <QFontDatabase>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"
#include "editors/windows/resizable.h"

namespace fw::qt {
namespace {

// A line of condacts is often long; show a good part of it at once.
constexpr int kEntryChars = 72;

}  // namespace

TEnterEntryDlgWindow::TEnterEntryDlgWindow(QWidget* parent) : FormDialog("TEnterEntryDlg", parent) {
  QLabel* line = NewTextLine(FormLabel(fw::TEnterEntryDlg::kLine), "Label1", 0, this);
  second_line_ = NewTextLine({}, "Label2", 0, this);
  entry_ = new QLineEdit(this);
  SetNames(entry_, "Edit1");
  line->setBuddy(entry_);
  entry_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  // Measured after the fixed-pitch font is set, or the width would be counted in the old one. With
  // characters 8 pixels wide it is 8 * 72 = 576 pixels; as a minimum, it lets the field grow with
  // the dialog.
  entry_->setMinimumWidth(entry_->fontMetrics().averageCharWidth() * kEntryChars);
  Body()->addWidget(line);
  Body()->addWidget(second_line_);
  Body()->addWidget(entry_);
  SetFirstFocus(entry_);
  MakeResizable(this);
}

void TEnterEntryDlgWindow::Load(const fw::TEnterEntryDlg& form) {
  second_line_->setText(FromForm(form.second_line));
  fw::qt::Load(form.entry, entry_);
}

Answer TEnterEntryDlgWindow::Show(fw::TEnterEntryDlg& form) {
  return Run(
      form, [&] { Load(form); }, [&] { Store(entry_, form.entry); });
}

Answer QtDialogHost::Show(fw::TEnterEntryDlg& form) {
  return Dialog<TEnterEntryDlgWindow>().Show(form);
}

}  // namespace fw::qt
