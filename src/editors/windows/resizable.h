#pragma once

#include <QDialog>
#include <QLayout>

namespace fw::qt {

// A dialog that the author may make larger than its layout needs, with a size grip to do it.
inline void MakeResizable(QDialog* dialog) {
  dialog->layout()->setSizeConstraint(QLayout::SetMinimumSize);
  dialog->setSizeGripEnabled(true);
}

}  // namespace fw::qt
