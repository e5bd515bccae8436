#pragma once

#include <QRect>
#include <QWidget>

namespace fw::qt {

// The part of the screen a window may use (without panels and docks); the primary screen's
// when the window is not on one yet.
QRect UsableScreenArea(const QWidget& window);

// Puts a top-level window in the middle of its screen, at the size its layout asks for.
void CenterOnScreen(QWidget& window);

}  // namespace fw::qt
