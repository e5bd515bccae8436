/*
 * Plays a queued script against the dialogs that presenters open, and draws some of them on the
 * way. Show for a form goes to Run, which takes the front step, lets it fill the form and has Take
 * or TakeRunning draw the window if the step's shot asks for it. A failure does not stop the
 * script: it is kept in ok_ until Done reports it and resets the state. Message boxes use no step.
 */
#include "camera_host.h"

#include <QApplication>
#include <QTimer>

#include "editors/windows/t_add_word_dlg.h"
#include "editors/windows/t_change_loc_dlg.h"
#include "editors/windows/t_chng_cnct_dlg.h"
#include "editors/windows/t_clash_dlg.h"
#include "editors/windows/t_del_word_dlg.h"
#include "editors/windows/t_enter_entry_dlg.h"
#include "editors/windows/t_enter_number_dlg.h"
#include "editors/windows/t_match_dialog.h"
#include "editors/windows/t_modify_message.h"
#include "editors/windows/t_new_entry_dlg.h"
#include "editors/windows/t_new_obj_dlg.h"
#include "editors/windows/t_no_more_dlgs.h"
#include "editors/windows/t_save_to_emergency_file_dlg.h"
#include "editors/windows/t_view_info_dlg.h"
#include "editors/windows/t_view_vcb_dlg.h"
#include "ready_for_picture.h"
#include "window_picture.h"

namespace fw::qt {

template <typename Window, typename F>
void CameraHost::Take(const F& form) {
  Window& window = windows_.Dialog<Window>();
  // Decided at compile time: a window type that has Load(form) is filled from inside Present, the
  // others pass a callback that does nothing.
  if constexpr (requires { window.Load(form); }) {
    window.Present(form, [&] { window.Load(form); });
  } else {
    window.Present(form, [] {});
  }
  // The save stands first so that an earlier failure does not skip this picture.
  ok_ = SaveWindowPicture(&window, dir_) && ok_;
}

template <typename Window, typename F>
Answer CameraHost::TakeRunning(F& form) {
  Window& window = windows_.Dialog<Window>();
  bool taken = false;
  int waits = 0;
  QTimer timer;
  // Polled from the dialog's own event loop, since Show below returns only after the dialog
  // closes; the timer must therefore be started before it.
  QObject::connect(&timer, &QTimer::timeout, &window, [&] {
    if (taken || QApplication::activeModalWidget() != &window || !window.isVisible()) return;
    if (!IsReadyForPicture(window, waits)) return;
    taken = SaveWindowPicture(&window, dir_);
    // Closes the dialog even after a failed save, so that Show can return; taken then stays false
    // and clears ok_.
    window.reject();
  });
  timer.start(10);
  const Answer answer = windows_.Show(form);
  ok_ = taken && ok_;
  return answer;
}

// As a modal window runs the form, OK handler included.
template <typename Window, typename F>
Answer CameraHost::Run(F& form) {
  for (;;) {
    // A dialog out of turn is cancelled and its step left in the queue, so the presenter still
    // gets an answer.
    if (steps_.empty() || steps_.front().form != typeid(F)) {
      ok_ = false;
      return form.cancel_answer;
    }
    const Step step = std::move(steps_.front());
    // Removed before act and on_ok run, so a dialog opened from either finds the following step at
    // the front.
    steps_.pop_front();
    if (step.shot == Shot::kAsOpened) Take<Window>(form);
    const Answer answer = step.act(&form);
    // The step's own answer is dropped here: the caller gets the one the running window was closed
    // with.
    if (step.shot == Shot::kRunning) return TakeRunning<Window>(form);
    if (step.shot == Shot::kAsTyped) Take<Window>(form);
    // A refused OK keeps the form open and uses up another step: a form refused once needs two
    // steps of its type.
    if (answer == Answer::kOk && form.on_ok && !form.on_ok()) continue;
    return answer;
  }
}

bool CameraHost::Done() {
  const bool done = ok_ && steps_.empty();
  // Leftover steps must not answer the dialogs of the next script run on this camera.
  steps_.clear();
  ok_ = true;
  return done;
}

Answer CameraHost::Show(const MessageBox& box) {
  switch (box.buttons) {
    case Buttons::kOk:
      return Answer::kOk;
    case Buttons::kYesNo:
      return Answer::kNo;
    case Buttons::kOkCancel:
      break;
  }
  return Answer::kCancel;
}

Answer CameraHost::Show(fw::TAddWordDlg& form) { return Run<TAddWordDlgWindow>(form); }
Answer CameraHost::Show(fw::TDelWordDlg& form) { return Run<TDelWordDlgWindow>(form); }
Answer CameraHost::Show(fw::TViewVcbDlg& form) { return Run<TViewVcbDlgWindow>(form); }
Answer CameraHost::Show(fw::TClashDlg& form) { return Run<TClashDlgWindow>(form); }
Answer CameraHost::Show(fw::TSaveToEmergencyFileDlg& form) {
  return Run<TSaveToEmergencyFileDlgWindow>(form);
}
Answer CameraHost::Show(fw::TEnterNumberDlg& form) { return Run<TEnterNumberDlgWindow>(form); }
Answer CameraHost::Show(fw::TChangeLocDlg& form) { return Run<TChangeLocDlgWindow>(form); }
Answer CameraHost::Show(fw::TChngCnctDlg& form) { return Run<TChngCnctDlgWindow>(form); }
Answer CameraHost::Show(fw::TNewObjDlg& form) { return Run<TNewObjDlgWindow>(form); }
Answer CameraHost::Show(fw::TNoMoreMessagesDlg& form) {
  return Run<TNoMoreMessagesDlgWindow>(form);
}
Answer CameraHost::Show(fw::TNoMoreIntMsgsDlg& form) { return Run<TNoMoreIntMsgsDlgWindow>(form); }
Answer CameraHost::Show(fw::TModifyMessage& form) { return Run<TModifyMessageWindow>(form); }
Answer CameraHost::Show(fw::TNewEntryDlg& form) { return Run<TNewEntryDlgWindow>(form); }
Answer CameraHost::Show(fw::TEnterEntryDlg& form) { return Run<TEnterEntryDlgWindow>(form); }
Answer CameraHost::Show(fw::TMatchDialog& form) { return Run<TMatchDialogWindow>(form); }
Answer CameraHost::Show(fw::TViewInfoDlg& form) { return Run<TViewInfoDlgWindow>(form); }

}  // namespace fw::qt
