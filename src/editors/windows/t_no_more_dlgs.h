#pragma once

#include <array>
#include <string_view>

#include "core/windows/form_dialog.h"
#include "editors/message_forms.h"

namespace fw::qt {

// The notice that every number of a collection is taken: the exclamation mark beside three
// texts, and OK.
class NoMoreDialog : public FormDialog {
  Q_OBJECT

 public:
  Answer Show(Form& form);

 protected:
  NoMoreDialog(const QString& class_name, const std::array<std::string_view, 3>& texts,
               QWidget* parent);
};

class TNoMoreMessagesDlgWindow final : public NoMoreDialog {
  Q_OBJECT

 public:
  explicit TNoMoreMessagesDlgWindow(QWidget* parent = nullptr)
      : NoMoreDialog("TNoMoreMessagesDlg", fw::TNoMoreMessagesDlg::kTexts, parent) {}
};

class TNoMoreIntMsgsDlgWindow final : public NoMoreDialog {
  Q_OBJECT

 public:
  explicit TNoMoreIntMsgsDlgWindow(QWidget* parent = nullptr)
      : NoMoreDialog("TNoMoreIntMsgsDlg", fw::TNoMoreIntMsgsDlg::kTexts, parent) {}
};

}  // namespace fw::qt
