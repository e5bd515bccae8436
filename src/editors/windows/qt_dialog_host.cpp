/*
 * Passes the editors' request for a beep to the alert sound.
 */
#include "editors/windows/qt_dialog_host.h"

#include "core/windows/alert_sound.h"

namespace fw::qt {

void QtDialogHost::Beep() { AlertSound(); }

}  // namespace fw::qt
