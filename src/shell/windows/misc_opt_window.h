#pragma once

#include <QSpinBox>

#include "core/windows/form_dialog.h"
#include "shell/shell_host.h"

namespace fw::qt {

// The Miscellaneous Options window: shows the form's three settings and gives back what the
// author set. It runs as every form dialog does: OK runs the form's handler, which may keep the
// window open.
class TMiscOptWindow : public FormDialog {
  Q_OBJECT

 public:
  explicit TMiscOptWindow(QWidget* parent = nullptr);

  Answer Run(MiscOptionsForm& form);
  void Load(const MiscOptionsForm& form);
  void Store(MiscOptionsForm& form);

 private:
  QSpinBox* start_ = nullptr;
  QSpinBox* max_objects_ = nullptr;
  QSpinBox* max_weight_ = nullptr;
};

}  // namespace fw::qt
