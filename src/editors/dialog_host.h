#pragma once

#include "core/prompter.h"
#include "editors/action_forms.h"
#include "editors/connection_forms.h"
#include "editors/message_forms.h"
#include "editors/object_forms.h"
#include "editors/shared_forms.h"
#include "editors/vocab_forms.h"

namespace fw {

// How the editors show their dialogs. Each Show runs the form modally: the host shows its
// fields, lets the author change the editable ones, writes them back into the form and answers
// the button that closed it. When the author presses the button that answers OK and the form
// has an on_ok handler, the handler runs first and the dialog stays open while it answers
// false. Closing a dialog by other means answers its cancel_answer.
class DialogHost {
 public:
  virtual ~DialogHost() = default;

  virtual Answer Show(TAddWordDlg& form) = 0;
  virtual Answer Show(TDelWordDlg& form) = 0;
  virtual Answer Show(TViewVcbDlg& form) = 0;
  virtual Answer Show(TClashDlg& form) = 0;
  virtual Answer Show(TSaveToEmergencyFileDlg& form) = 0;
  virtual Answer Show(TEnterNumberDlg& form) = 0;
  virtual Answer Show(TChangeLocDlg& form) = 0;
  virtual Answer Show(TChngCnctDlg& form) = 0;
  virtual Answer Show(TNewObjDlg& form) = 0;
  virtual Answer Show(TNoMoreMessagesDlg& form) = 0;
  virtual Answer Show(TNoMoreIntMsgsDlg& form) = 0;
  virtual Answer Show(TModifyMessage& form) = 0;
  virtual Answer Show(TNewEntryDlg& form) = 0;
  virtual Answer Show(TEnterEntryDlg& form) = 0;
  virtual Answer Show(TMatchDialog& form) = 0;
  virtual Answer Show(TViewInfoDlg& form) = 0;

  // The system's default alert sound.
  virtual void Beep() = 0;
};

}  // namespace fw
