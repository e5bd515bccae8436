#pragma once

#include <QLabel>

#include "core/windows/form_dialog.h"
#include "editors/shared_forms.h"
#include "editors/windows/form_widgets.h"

namespace fw::qt {

// The number dialog that every editor borrows, under the caption and prompt its user sets.
class TEnterNumberDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TEnterNumberDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TEnterNumberDlg& form);
  void Load(const fw::TEnterNumberDlg& form);
  void Store(fw::TEnterNumberDlg& form) const;

 private:
  QLabel* prompt_;
  NumberSpin* number_;
};

}  // namespace fw::qt
