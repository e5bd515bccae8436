#include "editors/windows/editor_window.h"

#include <QGuiApplication>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <utility>

#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

constexpr QSize kLargeButton(170, 56);

}  // namespace

EditorWindow::EditorWindow(const QString& class_name, std::string_view caption, QWidget* parent)
    : QDialog(parent) {
  SetNames(this, class_name);
  setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  setModal(true);
}

QPushButton* EditorWindow::NewButton(const QString& name, const QString& text,
                                     std::function<void()> click) {
  auto* button = new QPushButton(text, this);
  SetNames(button, name);
  button->setAutoDefault(true);  // Enter presses the button that has the focus
  connect(button, &QPushButton::clicked, this, [click = std::move(click)] { click(); });
  return button;
}

QPushButton* EditorWindow::NewLargeButton(const QString& name, const QString& text,
                                          std::function<void()> click) {
  QPushButton* button = NewButton(name, text, std::move(click));
  button->setMinimumSize(kLargeButton);
  return button;
}

void EditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QLayout* own = layout()) {
    own->setSizeConstraint(QLayout::SetFixedSize);
    own->activate();
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    move(screen->availableGeometry().center() - rect().center());
  }
  if (QWidget* focus = first_focus_) {
    QMetaObject::invokeMethod(
        focus, [focus] { focus->setFocus(); }, Qt::QueuedConnection);
  }
}

}  // namespace fw::qt
