#pragma once

#include <QLabel>
#include <QPlainTextEdit>

#include "core/windows/form_dialog.h"
#include "editors/shared_forms.h"

namespace fw::qt {

// The text dialog: a numbered text in a large field, borrowed by the messages editor.
class TChangeLocDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TChangeLocDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TChangeLocDlg& form);
  void Load(const fw::TChangeLocDlg& form);
  void Store(fw::TChangeLocDlg& form) const;

 private:
  QLabel* label_;
  QLabel* location_number_;
  QPlainTextEdit* memo_;
};

}  // namespace fw::qt
