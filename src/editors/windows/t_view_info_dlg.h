#pragma once

#include <QLabel>

#include "core/windows/form_dialog.h"
#include "editors/action_forms.h"
#include "editors/windows/line_list.h"

namespace fw::qt {

// The listing of the tables, or of the current table's entries.
class TViewInfoDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TViewInfoDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TViewInfoDlg& form);
  void Load(const fw::TViewInfoDlg& form);

 protected:
  void hideEvent(QHideEvent* event) override;

 private:
  QLabel* first_heading_;
  QLabel* second_heading_;
  LineList* listing_;
};

}  // namespace fw::qt
