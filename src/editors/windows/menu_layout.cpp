/*
 * Places a menu's buttons in a grid with Exit below, linking the Tab order along the way.
 */
#include "editors/windows/menu_layout.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QVBoxLayout>

namespace fw::qt {

void LayOutMenu(QDialog* window, std::initializer_list<QPushButton*> large, QPushButton* exit) {
  auto* grid = new QGridLayout;
  int i = 0;
  QWidget* previous = nullptr;
  for (QPushButton* button : large) {
    // Counted from 0, button 3 lands in row 1, column 1; with an odd count the last one stands at
    // the left.
    grid->addWidget(button, i / 2, i % 2);
    if (previous) QWidget::setTabOrder(previous, button);
    previous = button;
    ++i;
  }
  if (previous) QWidget::setTabOrder(previous, exit);
  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  bottom->addWidget(exit);
  auto* layout = new QVBoxLayout(window);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(bottom);
}

}  // namespace fw::qt
