/*
 * Shows a message box with QMessageBox and turns the button pressed back into an Answer. ButtonsOf
 * describes a button set as pairs of Qt button and answer, and ShowAt walks those pairs twice: to
 * add the buttons before the box runs, and to translate the clicked one after it closes. The first
 * pair becomes the default button, so the order of the pairs matters.
 */
#include "core/windows/message_box_prompter.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPushButton>
#include <QSpacerItem>
#include <array>
#include <utility>

#include "core/windows/qt_text.h"

namespace fw {
namespace {

QMessageBox::Icon QtIcon(Icon icon) {
  switch (icon) {
    case Icon::kNone:
      return QMessageBox::NoIcon;
    case Icon::kInformation:
      return QMessageBox::Information;
    case Icon::kWarning:
      return QMessageBox::Warning;
    case Icon::kQuestion:
      return QMessageBox::Question;
    case Icon::kError:
      return QMessageBox::Critical;
  }
  return QMessageBox::NoIcon;
}

struct ButtonSet {
  // With one button the second pair stays value-initialised and holds NoButton, so loops must stop
  // at count.
  std::array<std::pair<QMessageBox::StandardButton, Answer>, 2> buttons;
  int count;
  Answer escape;
};

ButtonSet ButtonsOf(Buttons buttons) {
  switch (buttons) {
    case Buttons::kOk:
      return {{{{QMessageBox::Ok, Answer::kOk}}}, 1, Answer::kOk};
    case Buttons::kYesNo:
      return {{{{QMessageBox::Yes, Answer::kYes}, {QMessageBox::No, Answer::kNo}}}, 2, Answer::kNo};
    case Buttons::kOkCancel:
      return {{{{QMessageBox::Ok, Answer::kOk}, {QMessageBox::Cancel, Answer::kCancel}}},
              2,
              Answer::kCancel};
  }
  return {{{{QMessageBox::Ok, Answer::kOk}}}, 1, Answer::kOk};
}

// What a window manager's title bar takes beside the title: the window's icon, its buttons and
// their margins.
constexpr int kTitleBarRoom = 160;

// The box sizes itself to its layout when shown: a spacer row as wide as the title wants widens
// it, and being empty takes no height.
void MakeRoomForTitle(QMessageBox& box) {
  auto* grid = qobject_cast<QGridLayout*>(box.layout());
  if (grid == nullptr) return;
  const QFontMetrics title_font(QApplication::font("QMdiSubWindowTitleBar"));
  const QMargins margins = grid->contentsMargins();
  // The grid adds its margins outside its columns, so they come off here: a 300 pixel title and
  // margins of 11 give 300 + 160 - 22 = 438.
  const int wanted = title_font.horizontalAdvance(box.windowTitle()) + kTitleBarRoom -
                     margins.left() - margins.right();
  // The new row spans all columns, so it widens the grid as a whole; the grid takes ownership of
  // the spacer.
  grid->addItem(new QSpacerItem(wanted, 0, QSizePolicy::Minimum, QSizePolicy::Fixed),
                grid->rowCount(), 0, 1, grid->columnCount());
}

}  // namespace

Answer QtPrompter::Show(const MessageBox& box) { return ShowAt(box, std::nullopt); }

Answer QtPrompter::ShowAt(const MessageBox& box, std::optional<QPoint> top_left) {
  QWidget* parent = parent_ ? parent_ : QApplication::activeWindow();
  QMessageBox dialog(QtIcon(box.icon), FromBytes(box.caption), BoxText(box.text),
                     QMessageBox::NoButton, parent);
  dialog.setObjectName(QStringLiteral("MessageBox"));
  dialog.setTextFormat(Qt::PlainText);  // a project's texts are never markup
  const ButtonSet set = ButtonsOf(box.buttons);
  QPushButton* escape = nullptr;
  for (int i = 0; i < set.count; ++i) {
    QPushButton* button = dialog.addButton(set.buttons[i].first);
    if (i == 0) dialog.setDefaultButton(button);
    // With OK alone, the same button is both default and escape.
    if (set.buttons[i].second == set.escape) escape = button;
  }
  dialog.setEscapeButton(escape);
  // The spacer must be in the layout before adjustSize computes the box's size.
  if (title_shown_whole_) MakeRoomForTitle(dialog);
  if (top_left) {
    dialog.adjustSize();
    dialog.move(*top_left);
  }
  dialog.exec();
  const auto pressed = dialog.standardButton(dialog.clickedButton());
  for (int i = 0; i < set.count; ++i) {
    if (set.buttons[i].first == pressed) return set.buttons[i].second;
  }
  // Reached when no button of the set was clicked.
  return set.escape;
}

}  // namespace fw
