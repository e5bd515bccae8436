#pragma once

#include "editors/object_editor.h"
#include "editors/windows/editor_window.h"

namespace fw::qt {

// The objects editor's window: New, Modify, Delete and View, and Exit.
class TObjectDlgWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit TObjectDlgWindow(fw::TObjectDlg& editor, QWidget* parent = nullptr);

 private:
  fw::TObjectDlg& editor_;
};

}  // namespace fw::qt
