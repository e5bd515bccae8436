// Placeholders for the dialogs whose windows are not built yet: each says so and answers as
// closing the dialog would. Whoever builds a dialog's window removes its line here and defines
// its Show beside the window.
#include <QApplication>
#include <QMessageBox>
#include <QString>

#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

Answer NotBuilt(const Form& form, const char* window) {
  QMessageBox::information(QApplication::activeWindow(), QString::fromStdString(form.caption),
                           QStringLiteral("The %1 window is not built yet.").arg(window));
  return form.cancel_answer;
}

}  // namespace

Answer QtDialogHost::Show(fw::TNoMoreMessagesDlg& form) {
  return NotBuilt(form, "TNoMoreMessagesDlg");
}
Answer QtDialogHost::Show(fw::TNoMoreIntMsgsDlg& form) {
  return NotBuilt(form, "TNoMoreIntMsgsDlg");
}
Answer QtDialogHost::Show(fw::TModifyMessage& form) { return NotBuilt(form, "TModifyMessage"); }
Answer QtDialogHost::Show(fw::TNewEntryDlg& form) { return NotBuilt(form, "TNewEntryDlg"); }
Answer QtDialogHost::Show(fw::TEnterEntryDlg& form) { return NotBuilt(form, "TEnterEntryDlg"); }
Answer QtDialogHost::Show(fw::TMatchDialog& form) { return NotBuilt(form, "TMatchDialog"); }
Answer QtDialogHost::Show(fw::TViewInfoDlg& form) { return NotBuilt(form, "TViewInfoDlg"); }

}  // namespace fw::qt
