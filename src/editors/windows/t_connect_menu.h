#pragma once

#include "editors/connection_editor.h"
#include "editors/windows/editor_window.h"

namespace fw::qt {

// The connections editor's menu: Modify and View, and Exit, the only way out (it has no close
// box; Esc leaves as Exit does).
class TConnectMenuWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit TConnectMenuWindow(fw::TConnectMenu& editor, QWidget* parent = nullptr);

  void reject() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  fw::TConnectMenu& editor_;
};

}  // namespace fw::qt
