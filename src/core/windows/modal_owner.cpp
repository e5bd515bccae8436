#include "core/windows/modal_owner.h"

#include <QWindow>

namespace fw::qt {

void JoinFamily(QWidget& window, QWidget* owner) {
  if (owner == nullptr || &window == owner) return;
  QWidget* const top = owner->window();
  // The native windows, made now, so the window system hears of the family before the first
  // showing.
  top->winId();
  window.winId();
  if (window.windowHandle() != nullptr && top->windowHandle() != nullptr) {
    window.windowHandle()->setTransientParent(top->windowHandle());
  }
}

void MakeModalOver(QWidget& window, QWidget* owner) {
  if (owner == nullptr) return;
  JoinFamily(window, owner);
  if (window.isVisible()) return;
  // Kept through exec(), which leaves a modality set before it in place. A dialog made modal
  // already (setModal) keeps its native window's old modality unless that is set too.
  window.setWindowModality(Qt::WindowModal);
  if (window.windowHandle() != nullptr) window.windowHandle()->setModality(Qt::WindowModal);
}

}  // namespace fw::qt
