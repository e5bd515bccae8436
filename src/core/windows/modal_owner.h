#pragma once

#include <QWidget>

namespace fw::qt {

// The program's own windows share one family under the main window; a modal window of that
// family blocks the family alone (window-modal), so a window outside it, the workbench, keeps
// taking input while an editor or the game is open. Window modality follows the windows' parents
// as the window system knows them (transient parents), which a widget without a parent widget
// lacks: this gives it one without making it a child widget, so nothing about its look or its
// place changes.
//
// `window` joins `owner`'s family; modal, it blocks that family and nothing else. No owner
// leaves it as it is: modal to the whole program, as a test without a main window runs it.
void JoinFamily(QWidget& window, QWidget* owner);
// As JoinFamily, and `window` is modal to that family whenever it is run modally.
void MakeModalOver(QWidget& window, QWidget* owner);

}  // namespace fw::qt
