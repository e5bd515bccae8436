#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <functional>
#include <utility>

namespace fw::qt {

// Enter in the widget it watches does `act` (open the current row, as a double-click does)
// instead of what the widget would do with it.
class EnterActs final : public QObject {
 public:
  EnterActs(QObject* parent, std::function<void()> act) : QObject(parent), act_(std::move(act)) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() == QEvent::KeyPress) {
      const int key = static_cast<QKeyEvent*>(event)->key();
      if (key == Qt::Key_Return || key == Qt::Key_Enter) {
        act_();
        return true;
      }
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  std::function<void()> act_;
};

}  // namespace fw::qt
