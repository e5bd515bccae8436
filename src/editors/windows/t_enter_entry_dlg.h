#pragma once

#include <QLabel>
#include <QLineEdit>

#include "core/windows/form_dialog.h"
#include "editors/action_forms.h"

namespace fw::qt {

// The condacts of a new entry, as the author types them.
class TEnterEntryDlg final : public FormDialog {
  Q_OBJECT

 public:
  explicit TEnterEntryDlg(QWidget* parent = nullptr);

  Answer Show(fw::TEnterEntryDlg& form);
  void Load(const fw::TEnterEntryDlg& form);

 private:
  QLabel* second_line_;
  QLineEdit* entry_;
};

}  // namespace fw::qt
