#pragma once

#include <QComboBox>
#include <QLineEdit>

#include "core/windows/form_dialog.h"
#include "editors/vocab_forms.h"
#include "editors/windows/form_widgets.h"

namespace fw::qt {

// The dialog for a new word: its text, type and value.
class TAddWordDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TAddWordDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TAddWordDlg& form);
  void Load(const fw::TAddWordDlg& form);
  void Store(fw::TAddWordDlg& form) const;

 private:
  QLineEdit* word_;
  QComboBox* type_;
  NumberSpin* value_;
};

}  // namespace fw::qt
