#pragma once

#include <QString>
#include <deque>
#include <functional>
#include <typeindex>
#include <typeinfo>

#include "core/prompter.h"
#include "editors/dialog_host.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {

// When a step's dialog is drawn: not at all, as the editor opened it, once the author has typed
// into it, or (after the typing) while the program's own dialog runs it modally, focus and all,
// before it is closed as Esc closes it.
enum class Shot { kNone, kAsOpened, kAsTyped, kRunning };

// A scripted author for the editors' presenters, as the tests have one, who also takes the
// pictures: each dialog a presenter opens is the next step of the script, which types into the
// form and answers a button, and a step that asks for it draws the program's own window for the
// form into <its class name>.png in the folder. So a picture shows what the presenter filled in,
// never a form staged beside it. Message boxes are answered as Esc would (OK, Cancel or No).
class CameraHost final : public DialogHost, public Prompter {
 public:
  CameraHost(QtDialogHost& windows, QString dir) : windows_(windows), dir_(std::move(dir)) {}

  // The next dialog is of form F: `act` types into it and answers the button pressed. A form
  // whose OK handler keeps it open goes on to the next step.
  template <typename F>
  void Next(std::function<Answer(F&)> act, Shot shot = Shot::kNone) {
    steps_.push_back(
        Step{typeid(F), shot, [act](void* form) { return act(*static_cast<F*>(form)); }});
  }
  // The next dialog, of form F, drawn as opened and closed with `answer`.
  template <typename F>
  void Shoot(Answer answer) {
    Next<F>([answer](F&) { return answer; }, Shot::kAsOpened);
  }

  // Whether every dialog came as the script said and every picture was written. Steps that
  // were never reached count as failures and are dropped.
  bool Done();

  Answer Show(const MessageBox& box) override;
  Answer Show(fw::TAddWordDlg& form) override;
  Answer Show(fw::TDelWordDlg& form) override;
  Answer Show(fw::TViewVcbDlg& form) override;
  Answer Show(fw::TClashDlg& form) override;
  Answer Show(fw::TSaveToEmergencyFileDlg& form) override;
  Answer Show(fw::TEnterNumberDlg& form) override;
  Answer Show(fw::TChangeLocDlg& form) override;
  Answer Show(fw::TChngCnctDlg& form) override;
  Answer Show(fw::TNewObjDlg& form) override;
  Answer Show(fw::TNoMoreMessagesDlg& form) override;
  Answer Show(fw::TNoMoreIntMsgsDlg& form) override;
  Answer Show(fw::TModifyMessage& form) override;
  Answer Show(fw::TNewEntryDlg& form) override;
  Answer Show(fw::TEnterEntryDlg& form) override;
  Answer Show(fw::TMatchDialog& form) override;
  Answer Show(fw::TViewInfoDlg& form) override;
  void Beep() override {}

 private:
  struct Step {
    std::type_index form;
    Shot shot;
    std::function<Answer(void*)> act;
  };

  template <typename Window, typename F>
  Answer Run(F& form);
  template <typename Window, typename F>
  void Take(const F& form);
  template <typename Window, typename F>
  Answer TakeRunning(F& form);

  QtDialogHost& windows_;
  QString dir_;
  std::deque<Step> steps_;
  bool ok_ = true;
};

}  // namespace fw::qt
