/*
 * Declares the menu window that drives a location editor handed in by the caller.
 */
#pragma once

#include "editors/location_editor.h"
#include "editors/windows/editor_window.h"

namespace fw::qt {

// The locations editor's window.
class TLocationDlgWindow final : public EditorWindow {
  Q_OBJECT

 public:
  explicit TLocationDlgWindow(fw::TLocationDlg& editor, QWidget* parent = nullptr);

 private:
  // Borrowed, not owned; the button handlers use it on each click.
  fw::TLocationDlg& editor_;
};

}  // namespace fw::qt
