#pragma once

#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>

#include "core/windows/form_dialog.h"
#include "editors/object_forms.h"
#include "editors/windows/form_widgets.h"

namespace fw::qt {

// The object dialog, for creating, changing and viewing one object: every field in its titled
// group, whose access key leads to the field.
class TNewObjDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TNewObjDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TNewObjDlg& form);
  void Load(const fw::TNewObjDlg& form);
  void Store(fw::TNewObjDlg& form) const;

 private:
  QLabel* object_number_;
  QLineEdit* short_name_;
  NumberSpin* weight_;
  NumberSpin* value_;
  QLineEdit* present_;
  NumberSpin* start_location_;
  QLineEdit* noun_;
  QLineEdit* adjective_;
  QCheckBox* container_;
  QCheckBox* wearable_;
  QCheckBox* invisible_;
  QPlainTextEdit* description_;
};

}  // namespace fw::qt
