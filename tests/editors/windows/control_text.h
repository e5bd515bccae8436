#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QWidget>
#include <string>
#include <vector>

namespace fw::testing {

// What a control of a window shows: a label's or a field's text, a group's title.
inline std::string TextOf(QWidget* window, const QString& name) {
  QWidget* w = window->findChild<QWidget*>(name);
  if (auto* label = qobject_cast<QLabel*>(w)) return label->text().toStdString();
  if (auto* edit = qobject_cast<QLineEdit*>(w)) return edit->text().toStdString();
  if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return memo->toPlainText().toStdString();
  if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title().toStdString();
  ADD_FAILURE() << "no text control " << name.toStdString() << " in "
                << window->objectName().toStdString();
  return {};
}

// The rows of a window's list, as shown.
inline std::vector<std::string> RowsOf(QWidget* window, const QString& name) {
  std::vector<std::string> rows;
  auto* view = window->findChild<QAbstractItemView*>(name);
  if (!view) {
    ADD_FAILURE() << "no list " << name.toStdString();
    return rows;
  }
  for (int row = 0; row < view->model()->rowCount(); ++row) {
    rows.push_back(view->model()->index(row, 0).data().toString().toStdString());
  }
  return rows;
}

}  // namespace fw::testing
