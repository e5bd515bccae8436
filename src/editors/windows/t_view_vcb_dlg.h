#pragma once

#include "core/windows/form_dialog.h"
#include "editors/vocab_forms.h"
#include "editors/windows/line_list.h"

namespace fw::qt {

// The vocabulary listing: a fixed-pitch heading above the list of words.
class TViewVcbDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TViewVcbDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TViewVcbDlg& form);
  void Load(const fw::TViewVcbDlg& form);

 private:
  LineList* list_;
};

}  // namespace fw::qt
