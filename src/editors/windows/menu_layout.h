#pragma once

#include <QDialog>
#include <QPushButton>
#include <initializer_list>

namespace fw::qt {

// An editor window's menu: its large buttons two by two in reading order, Exit at the bottom
// right, and Tab going through them in that order.
void LayOutMenu(QDialog* window, std::initializer_list<QPushButton*> large, QPushButton* exit);

}  // namespace fw::qt
