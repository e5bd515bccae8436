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

Answer QtDialogHost::Show(fw::TAddWordDlg& form) { return NotBuilt(form, "TAddWordDlg"); }
Answer QtDialogHost::Show(fw::TDelWordDlg& form) { return NotBuilt(form, "TDelWordDlg"); }
Answer QtDialogHost::Show(fw::TViewVcbDlg& form) { return NotBuilt(form, "TViewVcbDlg"); }
Answer QtDialogHost::Show(fw::TClashDlg& form) { return NotBuilt(form, "TClashDlg"); }
Answer QtDialogHost::Show(fw::TSaveToEmergencyFileDlg& form) {
  return NotBuilt(form, "TSaveToEmergencyFileDlg");
}
Answer QtDialogHost::Show(fw::TEnterNumberDlg& form) { return NotBuilt(form, "TEnterNumberDlg"); }
Answer QtDialogHost::Show(fw::TChangeLocDlg& form) { return NotBuilt(form, "TChangeLocDlg"); }
Answer QtDialogHost::Show(fw::TChngCnctDlg& form) { return NotBuilt(form, "TChngCnctDlg"); }
Answer QtDialogHost::Show(fw::TNewObjDlg& form) { return NotBuilt(form, "TNewObjDlg"); }

}  // namespace fw::qt
