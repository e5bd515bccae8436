#pragma once

#include <QString>
#include <QWidget>

namespace fw {

// Tests, automation and assistive technology find a window by its class name and a control by
// its name in the program's forms, so both names are the same.
inline void SetNames(QWidget* widget, const QString& name) {
  widget->setObjectName(name);
  widget->setAccessibleName(name);
}

}  // namespace fw
