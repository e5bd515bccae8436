/*
 * Draws a window into a picture without showing it, first polishing it and fitting its size.
 */
#include "window_picture.h"

#include <QDir>
#include <QPixmap>

namespace fw::qt {

bool SaveWindowPicture(QWidget* window, const QString& dir) {
  if (!window) return false;
  window->ensurePolished();
  window->adjustSize();
  return window->grab().save(QDir(dir).filePath(window->objectName() + ".png"), "PNG");
}

}  // namespace fw::qt
