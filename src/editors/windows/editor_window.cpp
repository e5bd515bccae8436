/*
 * Supplies what the editor windows share: a named modal dialog, buttons wired to callbacks, a menu
 * layout, and placing and focusing at each showing. A derived window makes its buttons first and
 * then hands them to LayOutMenu, which installs the window's layout. showEvent relies on that
 * layout to settle the size before it centres the window.
 */
#include "editors/windows/editor_window.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QShowEvent>
#include <QVBoxLayout>
#include <utility>

#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

constexpr QSize kLargeButton(170, 56);

}  // namespace

EditorWindow::EditorWindow(const QString& class_name, std::string_view caption, QWidget* parent)
    : QDialog(parent) {
  SetNames(this, class_name);
  // The size is passed along because a string_view need not end in a null character.
  setWindowTitle(QString::fromUtf8(caption.data(), static_cast<qsizetype>(caption.size())));
  setModal(true);
}

QPushButton* EditorWindow::NewButton(const QString& name, const QString& text,
                                     std::function<void()> click) {
  auto* button = new QPushButton(text, this);
  SetNames(button, name);
  button->setAutoDefault(true);  // Enter presses the button that has the focus
  // The connection owns the callback and ends with the window, so whatever the callback refers to
  // must live as long.
  connect(button, &QPushButton::clicked, this, [click = std::move(click)] { click(); });
  return button;
}

QPushButton* EditorWindow::NewLargeButton(const QString& name, const QString& text,
                                          std::function<void()> click) {
  QPushButton* button = NewButton(name, text, std::move(click));
  button->setMinimumSize(kLargeButton);
  return button;
}

void EditorWindow::LayOutMenu(std::initializer_list<std::initializer_list<QPushButton*>> rows,
                              QPushButton* exit, QWidget* bottom_left) {
  auto* grid = new QGridLayout;
  QWidget* previous = nullptr;
  int row = 0;
  for (const auto& buttons : rows) {
    int column = 0;
    for (QPushButton* button : buttons) {
      grid->addWidget(button, row, column++);
      // Each widget is chained to the one before it: rows {A, B} and {C} give A, B, C, then
      // bottom_left if present, then exit.
      if (previous) setTabOrder(previous, button);
      previous = button;
    }
    ++row;
  }
  auto* bottom = new QHBoxLayout;
  if (bottom_left) {
    if (previous) setTabOrder(previous, bottom_left);
    previous = bottom_left;
    bottom->addWidget(bottom_left);
  }
  if (previous) setTabOrder(previous, exit);
  bottom->addStretch();
  bottom->addWidget(exit);
  // Call this once per window, since a widget takes no second layout while it has one.
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(grid);
  layout->addSpacing(8);
  layout->addLayout(bottom);
}

void EditorWindow::showEvent(QShowEvent* event) {
  QDialog::showEvent(event);
  if (QLayout* own = layout()) {
    own->setSizeConstraint(QLayout::SetFixedSize);
    // Applies the fixed size now, so that rect() below is already final.
    own->activate();
  }
  if (const QScreen* screen = QGuiApplication::primaryScreen()) {
    // For a 1920 by 1040 area at the origin and a 400 by 300 window, (959, 519) less (199, 149)
    // puts it at (760, 370).
    move(screen->availableGeometry().center() - rect().center());
  }
  if (QWidget* focus = first_focus_) {
    // Queued to run after the showing is handled, so the window's own choice of focus does not
    // override it; the call is dropped if the widget is destroyed first.
    QMetaObject::invokeMethod(
        focus, [focus] { focus->setFocus(); }, Qt::QueuedConnection);
  }
}

}  // namespace fw::qt
