#pragma once

#include "editors/message_editor.h"
#include "editors/windows/editor_window.h"

namespace fw::qt {

// The messages editor's window.
class TMessageDlgWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit TMessageDlgWindow(fw::TMessageDlg& editor, QWidget* parent = nullptr);

  // Esc and the close box leave the window as Exit does, tracing the return to the menu.
  void reject() override;

 private:
  void Exit();

  fw::TMessageDlg& editor_;
};

}  // namespace fw::qt
