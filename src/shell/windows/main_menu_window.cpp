/*
 * Lays out the main window from a table of launch buttons and passes each click to the presenter,
 * which holds the program's state. The constructor builds the widgets and the tab order, the first
 * show centres the window and starts the presenter, and closing it calls the registered close
 * handler. The debug check box mirrors the presenter's flag instead of keeping a state of its own.
 */
#include "shell/windows/main_menu_window.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>
#include <array>

#include "core/windows/application_title.h"
#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "shell/windows/program_icon.h"
#include "shell/windows/window_place.h"

namespace fw::qt {
namespace {

// One launch button: its object name, its caption with the shortcut letter, its grid cell and its
// action. The action is a plain function pointer, which a lambda without captures converts to, so
// the table can be constexpr.
struct LaunchButton {
  const char* name;
  const char* caption;
  int column;
  int row;
  void (*click)(fw::TMainMenu&);
};

// The order of the rows is also the tab order, so a new button belongs where the Tab key should
// reach it. The names must differ, because the constructor looks the buttons up by them.
constexpr std::array<LaunchButton, 9> kLaunchButtons = {{
    {"Vocab", "&Vocabulary", 0, 0, [](fw::TMainMenu& m) { m.VocabClick(); }},
    {"Locations", "&Locations", 0, 1, [](fw::TMainMenu& m) { m.LocationsClick(); }},
    {"Objects", "&Objects", 0, 2, [](fw::TMainMenu& m) { m.ObjectsClick(); }},
    {"Connexions", "&Connections", 0, 3, [](fw::TMainMenu& m) { m.ConnexionsClick(); }},
    {"MiscBtn", "Mi&scellaneous", 0, 4, [](fw::TMainMenu& m) { m.MiscBtnClick(); }},
    {"Messages", "&Messages", 1, 0, [](fw::TMainMenu& m) { m.MessagesClick(); }},
    {"Internal", "&Internal", 1, 1, [](fw::TMainMenu& m) { m.InternalClick(); }},
    {"Actions", "&Actions", 1, 2, [](fw::TMainMenu& m) { m.ActionsClick(); }},
    {"TestButton", "&Test", 1, 3, [](fw::TMainMenu& m) { m.TestButtonClick(); }},
}};

}  // namespace

TMainMenuWindow::TMainMenuWindow(fw::TMainMenu& menu, QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowMinimizeButtonHint),
      menu_(menu) {
  SetNames(this, QStringLiteral("TMainMenu"));
  setWindowTitle(FromBytes(fw::TMainMenu::kCaption));
  setWindowIconText(ApplicationTitle());
  setWindowIcon(ProgramIcon());

  auto* group = new QGroupBox(tr("Choose an option"), this);
  SetNames(group, QStringLiteral("GroupBox1"));
  auto* grid = new QGridLayout(group);
  grid->setSpacing(10);
  for (const LaunchButton& b : kLaunchButtons) {
    QPushButton* button = AddButton(b.name, b.caption, b.click);
    // AddButton makes the button a child of the window; it has to move into the group for the
    // lookups through the group to find it.
    button->setParent(group);
    button->setMinimumSize(150, 44);
    grid->addWidget(button, b.row, b.column);
  }
  vocab_ = group->findChild<QPushButton*>(QStringLiteral("Vocab"));
  // Marks the button as the default. Only a QDialog presses its default button on Enter, and this
  // is a plain QWidget, so keyPressEvent does that part.
  vocab_->setDefault(true);

  QPushButton* about = AddButton("BitBtn1", "A&bout", [](fw::TMainMenu& m) { m.ShowAbout(); });
  about->setIcon(ButtonPicture(QStringLiteral("about")));
  auto* exit = new QPushButton(tr("E&xit"), this);
  SetNames(exit, QStringLiteral("BitBtn2"));
  exit->setAutoDefault(true);
  exit->setIcon(ButtonPicture(QStringLiteral("exit")));
  // Exit goes through close(), so it reaches closeEvent just as a close from the desktop does.
  connect(exit, &QPushButton::clicked, this, &QWidget::close);
  for (QPushButton* side : {about, exit}) side->setMinimumSize(110, 36);

  check_box_ = new QCheckBox(tr("Debug Window"), this);
  SetNames(check_box_, QStringLiteral("CheckBox1"));
  check_box_->setChecked(menu_.debug_window);
  // The clicked signal comes from a user's click and not from setChecked, so CheckBox1Click can
  // correct the box without calling itself again.
  connect(check_box_, &QCheckBox::clicked, this, &TMainMenuWindow::CheckBox1Click);

  auto* side = new QVBoxLayout;
  side->addWidget(about);
  side->addWidget(exit);
  side->addStretch();
  side->addWidget(check_box_);
  auto* layout = new QHBoxLayout(this);
  layout->addWidget(group);
  layout->addLayout(side);
  layout->setSizeConstraint(QLayout::SetFixedSize);

  // Down the left column, down the right, then the buttons beside the group.
  QWidget* previous = nullptr;
  // Runs after the widgets have their final parents, since setTabOrder needs both widgets in the
  // same window.
  for (const LaunchButton& b : kLaunchButtons) {
    QWidget* button = group->findChild<QPushButton*>(QString::fromLatin1(b.name));
    if (previous) setTabOrder(previous, button);
    previous = button;
  }
  setTabOrder(previous, about);
  setTabOrder(about, exit);
  setTabOrder(exit, check_box_);
}

// Makes a named button whose click calls the given function with the presenter. The connection
// keeps a reference to the presenter through this window, so the presenter must outlive it.
QPushButton* TMainMenuWindow::AddButton(const char* name, const char* caption,
                                        void (*click)(fw::TMainMenu&)) {
  auto* button = new QPushButton(tr(caption), this);
  SetNames(button, QString::fromLatin1(name));
  // Enter presses the focused button, as in a dialog.
  button->setAutoDefault(true);
  connect(button, &QPushButton::clicked, this, [this, click] { click(menu_); });
  return button;
}

void TMainMenuWindow::showEvent(QShowEvent* event) {
  QWidget::showEvent(event);
  // Spontaneous shows come from the window system, as when a minimized window is restored.
  // Together with shown_ this lets FormShow run once, however often the window is hidden and
  // shown.
  if (event->spontaneous() || shown_) return;
  shown_ = true;
  FormShow();
}

// The presenter's FormShow may bring up another window, so the focus is set before it and again
// after this window has been raised and activated.
void TMainMenuWindow::FormShow() {
  CenterOnScreen(*this);
  vocab_->setFocus();
  menu_.FormShow();
  // Showing the debug window must not take the author away from the main window.
  raise();
  activateWindow();
  vocab_->setFocus();
}

void TMainMenuWindow::CheckBox1Click() {
  menu_.CheckBox1Click();
  // The click has already flipped the box; it is set again from the flag, so the two agree even if
  // the presenter did not follow the click.
  check_box_->setChecked(menu_.debug_window);
}

// Enter anywhere but on another button presses the default button, Vocabulary.
void TMainMenuWindow::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  // A focused push button handles Enter itself through autoDefault; this case is for focus on the
  // check box or on nothing.
  if (enter && !qobject_cast<QPushButton*>(focusWidget())) {
    vocab_->click();
    return;
  }
  QWidget::keyPressEvent(event);
}

void TMainMenuWindow::closeEvent(QCloseEvent* event) {
  event->accept();
  // The handler is optional; without one the window simply closes.
  if (on_close_) on_close_();
}

}  // namespace fw::qt
