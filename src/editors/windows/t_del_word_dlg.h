#pragma once

#include <QLineEdit>

#include "core/windows/form_dialog.h"
#include "editors/vocab_forms.h"

namespace fw::qt {

// The dialog asking which word to delete.
class TDelWordDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TDelWordDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TDelWordDlg& form);
  void Load(const fw::TDelWordDlg& form);
  void Store(fw::TDelWordDlg& form) const;

 private:
  QLineEdit* word_;
};

}  // namespace fw::qt
