#pragma once

#include <QPointer>
#include <QWidget>
#include <memory>
#include <typeindex>
#include <unordered_map>

#include "core/windows/modal_owner.h"
#include "editors/dialog_host.h"

namespace fw::qt {

// The editors' dialogs as Qt windows. Each Show is defined in the source file of its dialog's
// window; the windows themselves are made on first use (or earlier, through Window) and kept
// for the program's run, so that they keep what they show between showings.
class QtDialogHost final : public fw::DialogHost {
 public:
  QtDialogHost() = default;
  QtDialogHost(const QtDialogHost&) = delete;
  QtDialogHost& operator=(const QtDialogHost&) = delete;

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
  void Beep() override;

  // The one window of a dialog class (a QWidget made with no parent), made now if not yet made.
  template <typename Window>
  Window& Dialog() {
    std::unique_ptr<QWidget>& slot = windows_[std::type_index(typeid(Window))];
    if (!slot) slot = std::make_unique<Window>();
    MakeModalOver(*slot, owner_);
    return static_cast<Window&>(*slot);
  }
  // The window whose family the dialogs are modal to (modal_owner.h); none: the whole program.
  void SetOwner(QWidget* owner) { owner_ = owner; }

 private:
  QPointer<QWidget> owner_;
  std::unordered_map<std::type_index, std::unique_ptr<QWidget>> windows_;
};

}  // namespace fw::qt
