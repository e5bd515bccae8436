#pragma once

#include <QLabel>
#include <QPixmap>

namespace fw::qt {

// The warning picture of the editors' notices: a red exclamation mark on grey, 32 by 32.
// Drawn, not loaded, so it is sharp at any screen scale.
QPixmap ExclamationPicture(qreal device_pixel_ratio);

// The warning sign of the emergency notice: a black exclamation mark in a yellow triangle, 32 by
// 32, on a clear ground; drawn for the same reason.
QPixmap WarningPicture(qreal device_pixel_ratio);

// A label showing the picture at the scale of its screen, named ExclamationImage unless renamed.
QLabel* NewExclamationLabel(QWidget* parent);

}  // namespace fw::qt
