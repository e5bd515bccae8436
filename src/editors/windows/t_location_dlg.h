#pragma once

#include "editors/location_editor.h"
#include "editors/windows/editor_window.h"

namespace fw::qt {

// The locations editor's window.
class TLocationDlg final : public EditorWindow {
  Q_OBJECT

 public:
  explicit TLocationDlg(fw::TLocationDlg& editor, QWidget* parent = nullptr);

 private:
  fw::TLocationDlg& editor_;
};

}  // namespace fw::qt
