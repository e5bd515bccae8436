/*
 * Keeps the title in one function-local static and passes changes on to open windows.
 */
#include "core/windows/application_title.h"

#include <QApplication>
#include <QWidget>

namespace fw {
namespace {

QString& Title() {
  static QString title;
  return title;
}

}  // namespace

QString ApplicationTitle() { return Title(); }

void SetApplicationTitle(const QString& title) {
  const QString old = Title();
  Title() = title;
  for (QWidget* window : QApplication::topLevelWidgets()) {
    // An empty old title would match windows that have no icon text.
    if (!old.isEmpty() && window->windowIconText() == old) window->setWindowIconText(title);
  }
}

}  // namespace fw
