#pragma once

#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/windows/form_dialog.h"
#include "editors/message_forms.h"

namespace fw::qt {

// One internal message's number and its one-line text.
class TModifyMessageWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TModifyMessageWindow(QWidget* parent = nullptr);

  Answer Show(fw::TModifyMessage& form);
  void Load(const fw::TModifyMessage& form);

 private:
  QLabel* number_;
  QGroupBox* group_;
  QLineEdit* text_;
};

}  // namespace fw::qt
