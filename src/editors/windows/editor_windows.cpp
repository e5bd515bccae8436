#include "editors/windows/editor_windows.h"

namespace fw::qt {

EditorWindows::~EditorWindows() {
  // The editor windows go before the editors they show.
  owned_.clear();
}

QWidget* EditorWindows::Keep(std::unique_ptr<QWidget> window) {
  owned_.push_back(std::move(window));
  return owned_.back().get();
}

}  // namespace fw::qt
