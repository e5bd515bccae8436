#pragma once

#include <QLabel>
#include <QPlainTextEdit>

#include "core/windows/form_dialog.h"
#include "editors/action_forms.h"

namespace fw::qt {

// One entry that matches the verb and noun to delete, and the question whether to delete it.
class TMatchDialogWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TMatchDialogWindow(QWidget* parent = nullptr);

  Answer Show(fw::TMatchDialog& form);
  void Load(const fw::TMatchDialog& form);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QLabel* verb_;
  QLabel* noun_;
  QPlainTextEdit* entry_;
};

}  // namespace fw::qt
