/*
 * Places windows within the usable screen area: centred once, or held at the top left at full
 * height by an event filter.
 */
#include "shell/windows/window_place.h"

#include <QEvent>
#include <QGuiApplication>
#include <QScreen>

namespace fw::qt {
namespace {

class FullHeightKeeper final : public QObject {
 public:
  // The window is the parent, so the filter is deleted with it.
  explicit FullHeightKeeper(QWidget& window) : QObject(&window), window_(window) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    // Moving and resizing inside Place send events back here; placing_ stops them from starting it
    // again.
    if (watched != &window_ || placing_ || !window_.isVisible()) return false;
    switch (event->type()) {
      case QEvent::Show:
      case QEvent::ScreenChangeInternal:
        Place();
        break;
      case QEvent::Move:
      case QEvent::Resize:
        // A frame that came or changed since; a move by the author leaves the frame alone.
        if (FrameHeight() != placed_frame_) Place();
        break;
      default:
        break;
    }
    // False lets the window handle the event as usual.
    return false;
  }

 private:
  int FrameHeight() const { return window_.frameGeometry().height() - window_.height(); }

  void Place() {
    // Recorded before the early return, so later moves with the same frame are left alone.
    placed_frame_ = FrameHeight();
    const QRect area = UsableScreenArea(window_);
    if (window_.frameGeometry().topLeft() == area.topLeft() &&
        window_.frameGeometry().height() == area.height()) {
      return;
    }
    placing_ = true;
    window_.move(area.topLeft());
    // The fixed height excludes the frame: an area of 1040 and a frame of 30 give 1010.
    window_.setFixedHeight(area.height() - placed_frame_);
    placing_ = false;
  }

  QWidget& window_;
  bool placing_ = false;
  // No real frame height matches -1, so the first move or resize also places the window.
  int placed_frame_ = -1;
};

}  // namespace

QRect UsableScreenArea(const QWidget& window) {
  QScreen* screen = window.screen() ? window.screen() : QGuiApplication::primaryScreen();
  return screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
}

void CenterOnScreen(QWidget& window) {
  // The size must be settled first, since the centre is worked out from it.
  window.adjustSize();
  QRect frame(QPoint(0, 0), window.size());
  frame.moveCenter(UsableScreenArea(window).center());
  window.move(frame.topLeft());
}

void KeepFullHeightAtTopLeft(QWidget& window) {
  window.installEventFilter(new FullHeightKeeper(window));
}

}  // namespace fw::qt
