#pragma once

#include <QApplication>

namespace fw {

// The system's default alert sound.
inline void AlertSound() { QApplication::beep(); }

}  // namespace fw
