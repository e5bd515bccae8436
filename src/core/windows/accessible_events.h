#pragma once

#include <QAccessible>
#include <QWidget>

namespace fw::qt {

// Tells a screen reader that this child of the widget's accessible list is the one chosen now:
// it takes the focus (while the widget has it), is selected, and is named anew.
inline void AnnounceChosenChild(QWidget& widget, int child) {
  if (widget.hasFocus()) {
    QAccessibleEvent focus(&widget, QAccessible::Focus);
    focus.setChild(child);
    QAccessible::updateAccessibility(&focus);
  }
  QAccessibleEvent selection(&widget, QAccessible::Selection);
  selection.setChild(child);
  QAccessible::updateAccessibility(&selection);
  QAccessibleEvent name(&widget, QAccessible::NameChanged);
  name.setChild(child);
  QAccessible::updateAccessibility(&name);
}

}  // namespace fw::qt
