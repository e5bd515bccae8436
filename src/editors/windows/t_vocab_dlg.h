#pragma once

#include <QCheckBox>

#include "editors/vocab_editor.h"
#include "editors/windows/editor_window.h"

namespace fw::qt {

// The vocabulary editor's window.
class TVocabDlgWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit TVocabDlgWindow(fw::TVocabDlg& editor, QWidget* parent = nullptr);

  // Esc and the close box leave the window as Exit does, so that Auto Save is never skipped.
  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  void Exit();

  fw::TVocabDlg& editor_;
  QCheckBox* auto_save_;
};

}  // namespace fw::qt
