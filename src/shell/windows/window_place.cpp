#include "shell/windows/window_place.h"

#include <QGuiApplication>
#include <QScreen>

namespace fw::qt {

QRect UsableScreenArea(const QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void CenterOnScreen(QWidget& window) {
  window.adjustSize();
  QRect frame(QPoint(0, 0), window.size());
  frame.moveCenter(UsableScreenArea(window).center());
  window.move(frame.topLeft());
}

}  // namespace fw::qt
