#pragma once

#include <QLabel>
#include <QLineEdit>

#include "core/windows/form_dialog.h"
#include "editors/action_forms.h"

namespace fw::qt {

// The condacts of a new entry, as the author types them.
class TEnterEntryDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TEnterEntryDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TEnterEntryDlg& form);
  void Load(const fw::TEnterEntryDlg& form);

 private:
  QLabel* second_line_;
  QLineEdit* entry_;
};

}  // namespace fw::qt
