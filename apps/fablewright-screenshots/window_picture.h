#pragma once

#include <QString>
#include <QWidget>

namespace fw::qt {

// Writes one window's picture as <its objectName>.png into `dir`.
bool SaveWindowPicture(QWidget* window, const QString& dir);

}  // namespace fw::qt
