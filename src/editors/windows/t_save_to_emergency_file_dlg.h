#pragma once

#include <QLabel>

#include "core/windows/form_dialog.h"
#include "editors/vocab_forms.h"

namespace fw::qt {

// The notice that a data file could not be backed up and its data goes to an emergency file.
class TSaveToEmergencyFileDlgWindow final : public FormDialog {
  Q_OBJECT

 public:
  explicit TSaveToEmergencyFileDlgWindow(QWidget* parent = nullptr);

  Answer Show(fw::TSaveToEmergencyFileDlg& form);
  void Load(const fw::TSaveToEmergencyFileDlg& form);

 private:
  QLabel* calling_dialog_box_;
  QLabel* emergency_file_name_;
  QLabel* current_file_name_;
};

}  // namespace fw::qt
