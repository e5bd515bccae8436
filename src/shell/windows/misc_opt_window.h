#pragma once

#include <QDialog>
#include <QSpinBox>

#include "shell/shell_host.h"

namespace fw::qt {

// The Miscellaneous Options window: shows the form's three settings and gives back what the
// author set. OK runs the form's handler, which may keep the window open.
class TMiscOpt : public QDialog {
  Q_OBJECT

 public:
  explicit TMiscOpt(QWidget* parent = nullptr);

  Answer Run(MiscOptionsForm& form);
  // Shows the form's fields without running the window, for its picture.
  void Fill(const MiscOptionsForm& form);

 private:
  void OkBtnClick();

  MiscOptionsForm* form_ = nullptr;
  QSpinBox* start_ = nullptr;
  QSpinBox* max_objects_ = nullptr;
  QSpinBox* max_weight_ = nullptr;
};

}  // namespace fw::qt
