#pragma once

#include <QLabel>

#include "core/windows/form_dialog.h"
#include "editors/vocab_forms.h"

namespace fw::qt {

// "Word in Use": which object stands in the way of a word's deletion.
class TClashDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TClashDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TClashDlg& form);
  void Load(const fw::TClashDlg& form);

 private:
  QLabel* object_number_;
  QLabel* short_name_;
};

}  // namespace fw::qt
