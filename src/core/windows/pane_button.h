#pragma once

#include <QPushButton>
#include <QString>
#include <QWidget>

namespace fw::qt {

// A button of a workbench pane: found by its name, spoken as its caption reads, its hint the
// hover text and the description a screen reader gives. Enter in the pane never presses it.
inline QPushButton* PaneButton(QWidget* parent, const char* name, const QString& text,
                               const QString& hint) {
  auto* button = new QPushButton(text, parent);
  button->setObjectName(QString::fromLatin1(name));
  button->setAccessibleName(QString(text).remove(QLatin1Char('&')));
  button->setToolTip(hint);
  button->setAccessibleDescription(hint);
  button->setAutoDefault(false);
  return button;
}

}  // namespace fw::qt
