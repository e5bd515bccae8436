#pragma once

#include <QWidget>

namespace fw::qt {

// Whether a shown window may have its picture taken: once the window system has made it the
// active window, so that its focus is drawn as the author sees it. A busy machine can run a
// window's first timer before that; a window system that activates nothing (an X server without
// a window manager) is given 100 calls. `waits` counts the calls for one window.
inline bool IsReadyForPicture(const QWidget& window, int& waits) {
  return window.isActiveWindow() || ++waits >= 100;
}

}  // namespace fw::qt
