#pragma once

#include <QString>
#include <QWidget>

namespace fw {

// Tests and automation find a window by its class name and a control by its name in the
// program's forms. A screen reader speaks what a sighted user reads instead, which Qt derives
// from the control itself: a caption without its "&", a group's title, the text of the label
// whose buddy a field is, a window's caption; the hover hint is its description. Only a
// control that shows no text of its own is given a short spoken name here.
inline void SetNames(QWidget* widget, const QString& name, const QString& spoken = {}) {
  widget->setObjectName(name);
  if (!spoken.isEmpty()) widget->setAccessibleName(spoken);
}

}  // namespace fw
