#pragma once

#include <QLabel>
#include <array>

#include "core/windows/form_dialog.h"
#include "editors/connection_forms.h"
#include "editors/windows/form_widgets.h"

namespace fw::qt {

// The fourteen exit rows of one location, rows 1 to 7 on the left and 8 to 14 on the right.
// Row k's controls are named RowLabelk, ToLabelk and destk, so a row is found by its number.
class TChngCnctDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TChngCnctDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TChngCnctDlg& form);
  void Load(const fw::TChngCnctDlg& form);
  void Store(fw::TChngCnctDlg& form) const;

 private:
  struct Row {
    QLabel* label;
    NumberSpin* destination;
  };

  QLabel* location_number_;
  std::array<Row, kExitCount> rows_;
};

}  // namespace fw::qt
