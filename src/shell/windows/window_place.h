#pragma once

#include <QRect>
#include <QWidget>

namespace fw::qt {

// The part of the screen a window may use (without panels and docks); the primary screen's
// when the window is not on one yet.
QRect UsableScreenArea(const QWidget& window);

// Puts a top-level window in the middle of its screen, at the size its layout asks for.
void CenterOnScreen(QWidget& window);

// From now on keeps a shown top-level window at the top left of its screen's usable area, its
// frame as tall as the area: again whenever it moves or resizes, since a desktop may frame it
// only after it is drawn (the later, the larger the scale), and when it changes screens.
void KeepFullHeightAtTopLeft(QWidget& window);

}  // namespace fw::qt
