/*
 * Reads the visible text of a named list out of its Qt model, so that a test can compare whole
 * rows instead of probing the widget.
 */
#pragma once

#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QWidget>
#include <string>
#include <vector>

namespace fw::testing {

// The rows of a window's list, as shown.
inline std::vector<std::string> RowsOf(QWidget* window, const QString& name) {
  std::vector<std::string> rows;
  auto* view = window->findChild<QAbstractItemView*>(name);
  // A missing list fails the test but still returns no rows, which keeps the caller from following
  // a null pointer.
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
