#pragma once

#include "editors/int_message_editor.h"
#include "editors/windows/editor_window.h"

namespace fw::qt {

// The internal messages editor's window.
class TIntMsgDlgWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit TIntMsgDlgWindow(fw::TIntMsgDlg& editor, QWidget* parent = nullptr);
};

}  // namespace fw::qt
