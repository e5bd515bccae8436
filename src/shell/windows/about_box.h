#pragma once

#include <QDialog>

#include "shell/shell_host.h"

namespace fw::qt {

// The About box: the program's picture, its name and version, and OK.
class TAboutBoxWindow : public QDialog {
  Q_OBJECT

 public:
  explicit TAboutBoxWindow(QWidget* parent = nullptr);

  Answer Run(fw::TAboutBox& form);
  // Shows the form without running the box, for its picture.
  void Fill(const fw::TAboutBox& form);
};

}  // namespace fw::qt
