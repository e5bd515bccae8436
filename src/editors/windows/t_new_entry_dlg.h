#pragma once

#include <QLabel>
#include <QLineEdit>

#include "core/windows/form_dialog.h"
#include "editors/action_forms.h"

namespace fw::qt {

// The verb and noun of an entry to add or to delete.
class TNewEntryDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TNewEntryDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TNewEntryDlg& form);
  void Load(const fw::TNewEntryDlg& form);

 private:
  QLineEdit* BoxOf(fw::TNewEntryDlg::Box box) const;

  QLabel* line_;
  QLineEdit* verb_;
  QLineEdit* noun_;
};

}  // namespace fw::qt
