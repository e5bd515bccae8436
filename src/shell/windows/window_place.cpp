#include "shell/windows/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace fw::qt {
namespace {

class FullHeightKeeper final : public QObject {
 public:
  explicit FullHeightKeeper(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (watched == &window_ && !placing_ && window_.isVisible() &&
        (type == QEvent::Show || type == QEvent::Move || type == QEvent::Resize ||
         type == QEvent::ScreenChangeInternal)) {
      Place();
    }
    return false;
  }

 private:
  void Place() {
    const QRect area = UsableScreenArea(window_);
    const QRect frame = window_.frameGeometry();
    if (frame.topLeft() == area.topLeft() && frame.height() == area.height()) return;
    placing_ = true;
    window_.move(area.topLeft());
    window_.setFixedHeight(area.height() - (frame.height() - window_.height()));
    placing_ = false;
  }

  QWidget& window_;
  bool placing_ = false;
};

}  // namespace

QRect UsableScreenArea(const QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void CenterOnScreen(QWidget& window) {
  window.adjustSize();
  QRect frame(QPoint(0, 0), window.size());
  frame.moveCenter(UsableScreenArea(window).center());
  window.move(frame.topLeft());
}

void KeepFullHeightAtTopLeft(QWidget& window) {
  window.installEventFilter(new FullHeightKeeper(window));
}

}  // namespace fw::qt
