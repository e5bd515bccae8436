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

Answer QtDialogHost::Show(fw::TChngCnctDlg& form) { return NotBuilt(form, "TChngCnctDlg"); }
Answer QtDialogHost::Show(fw::TNewObjDlg& form) { return NotBuilt(form, "TNewObjDlg"); }

}  // namespace fw::qt
