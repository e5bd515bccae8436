// What a screen reader hears: every window and dialog walked through Qt's accessibility
// interface, as the desktop's accessibility bus reads them.
#include <gmock/gmock.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QAbstractSpinBox>
#include <QAccessible>
#include <QAccessibleInterface>
#include <QComboBox>
#include <QDialog>
#include <QGroupBox>
#include <QLabel>
#include <QTimer>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "analysis/windows/t_workbench.h"
#include "desktop_fixture.h"
#include "editors/windows/t_act_dlg.h"
#include "editors/windows/t_connect_menu.h"
#include "editors/windows/t_int_msg_dlg.h"
#include "editors/windows/t_location_dlg.h"
#include "editors/windows/t_message_dlg.h"
#include "editors/windows/t_object_dlg.h"
#include "editors/windows/t_vocab_dlg.h"
#include "shell/startup.h"

namespace fw {
namespace {

using ::testing::IsEmpty;
using testing::WhenModal;

// Walks the program's windows while they are open and collects, as text lines, each place where
// the spoken name or hint differs from what the screen shows. Faults does the checking for one
// window: it picks the visible controls a listener can reach, then compares the name Qt's
// accessibility interface gives with the caption or buddy label. The fixture gathers the faults
// and the names of the windows walked, and the test at the end expects no faults and a walk of
// every window in the start-up table. StartWalking has to come first, since it starts the program
// and fills the set of internal names.
QString Spoken(QWidget* widget, QAccessible::Text text = QAccessible::Name) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(text) : QString();
}

QString WithoutAccessKey(QString text) {
  // A doubled ampersand is a literal one, so it is parked as a private-use character while the
  // access key marks go: "&Cut && Paste" becomes "Cut & Paste". Removing the marks first would
  // lose both.
  text.replace(QStringLiteral("&&"), QChar(0xE000));
  text.remove(QLatin1Char('&'));
  return text.replace(QChar(0xE000), QLatin1Char('&'));
}

QLabel* LabelOf(const QWidget* widget, QWidget* window) {
  for (QLabel* label : window->findChildren<QLabel*>()) {
    if (label->buddy() == widget) return label;
  }
  return nullptr;
}

// The parts Qt builds into a control (a spin field's line, a list's scroll bars) are spoken
// as part of it.
bool PartOfAControl(const QWidget* widget) {
  if (widget->objectName().startsWith(QLatin1String("qt_"))) return true;
  // The search begins at the parent, so a spin box or list is still checked itself and just its
  // inner widgets are skipped. It stops at the window.
  const QWidget* parent = widget->parentWidget();
  while (parent && !parent->isWindow()) {
    if (qobject_cast<const QAbstractSpinBox*>(parent) || qobject_cast<const QComboBox*>(parent) ||
        qobject_cast<const QAbstractScrollArea*>(parent)) {
      return true;
    }
    parent = parent->parentWidget();
  }
  return false;
}

// What a sighted user reads on or beside the control; empty when it shows no text.
QString Shown(QWidget* widget, QWidget* window) {
  // A control's own caption comes before a label beside it. Access key marks are taken out because
  // the spoken name is compared without them.
  if (auto* button = qobject_cast<QAbstractButton*>(widget))
    return WithoutAccessKey(button->text());
  if (auto* group = qobject_cast<QGroupBox*>(widget)) return WithoutAccessKey(group->title());
  if (auto* label = qobject_cast<QLabel*>(widget)) return WithoutAccessKey(label->text());
  if (QLabel* label = LabelOf(widget, window)) return WithoutAccessKey(label->text());
  return {};
}

// Text labels and group boxes count although Tab does not stop at them. For other widgets the
// TabFocus bit decides, which StrongFocus also contains; a control that takes focus by click alone
// is passed over.
bool Reachable(const QWidget* widget) {
  if (auto* label = qobject_cast<const QLabel*>(widget)) return !label->text().isEmpty();
  return qobject_cast<const QGroupBox*>(widget) || (widget->focusPolicy() & Qt::TabFocus);
}

// Every way the window's controls fail a listener, one line each.
std::vector<std::string> Faults(QWidget* window, const std::set<QString>& internal_names) {
  std::vector<std::string> faults;
  const std::string where = window->objectName().toStdString() + ": ";
  const auto fault = [&](const QWidget* w, const QString& what) {
    faults.push_back(where + w->objectName().toStdString() + " " + what.toStdString());
  };
  // A window without a title is a fault even if the two texts agree, as both would then be empty.
  if (window->windowTitle().isEmpty() || Spoken(window) != window->windowTitle()) {
    fault(window, "is spoken as \"" + Spoken(window) + "\"");
  }
  for (QWidget* widget : window->findChildren<QWidget*>()) {
    // Hidden controls are skipped, so a window must be walked while it is on the screen.
    if (!widget->isVisible() || PartOfAControl(widget) || !Reachable(widget)) continue;
    const QString name = Spoken(widget);
    const QString shown = Shown(widget, window);
    if (qobject_cast<QComboBox*>(widget)) {
      // A drop-down list speaks its value; its label comes by the labelled-by relation.
      const auto labels =
          QAccessible::queryAccessibleInterface(widget)->relations(QAccessible::Label);
      // The isEmpty test must stay first, since front() on an empty list is undefined. An empty
      // `shown` means no label has the list as its buddy, which is a fault too.
      if (labels.isEmpty() || labels.front().first->text(QAccessible::Name) != shown ||
          shown.isEmpty()) {
        fault(widget, "has no label");
      }
      continue;
    }
    if (name.isEmpty()) fault(widget, "has no name");
    if (!shown.isEmpty() && name != shown)
      fault(widget, "says \"" + name + "\" for \"" + shown + "\"");
    // With no text on the screen to compare with, the name is at least checked against the object
    // names, such as "Memo1", which mean nothing to a listener.
    if (shown.isEmpty() && internal_names.contains(name)) fault(widget, "says its internal name");
    if (!widget->toolTip().isEmpty() &&
        Spoken(widget, QAccessible::Description) != widget->toolTip()) {
      fault(widget, "does not describe itself by its hint");
    }
  }
  return faults;
}

// Keeps one running list of faults for all walks, so a single run reports every window's faults
// together instead of stopping at the first.
class AccessibilityTest : public testing::DesktopTest {
 protected:
  void StartWalking() {
    StartOnSample();
    for (QWidget* top : QApplication::topLevelWidgets()) {
      internal.insert(top->objectName());
      for (QObject* child : top->findChildren<QWidget*>()) internal.insert(child->objectName());
    }
    // Widgets without an object name put an empty string in the set. Left there, a nameless
    // control would be reported twice, once for no name and once for an internal one.
    internal.erase(QString());
  }
  void Walk(QWidget* window) {
    walked.insert(window->objectName().toStdString());
    for (std::string& line : Faults(window, internal)) faults.push_back(std::move(line));
  }
  // Walks the next modal window to open and closes it as Esc does.
  void WalkNextAndLeave() {
    // This just arranges the walk and returns, so it is called before the click or call that opens
    // the window.
    WhenModal([this](QWidget* window) {
      Walk(window);
      QTest::keyClick(window, Qt::Key_Escape);
    });
  }
  template <typename Form>
  void WalkDialog(Form form) {
    WhenModal([this](QWidget* window) {
      Walk(window);
      qobject_cast<QDialog*>(window)->reject();
    });
    program->editors().Host().Show(form);
  }

  std::set<QString> internal;
  std::set<std::string> walked;
  std::vector<std::string> faults;
};

TEST_F(AccessibilityTest, EveryWindowIsSpokenAsItsCaptionsAndLabelsRead) {
  StartWalking();
  Walk(program->main_window());
  Walk(program->debug_window());
  Walk(program->workbench());
  WalkNextAndLeave();
  Click("BitBtn1");
  ASSERT_TRUE(ReturnToMainWindow());
  WalkNextAndLeave();
  Click("MiscBtn");
  qt::EditorWindows& editors = program->editors();
  const std::function<void()> open_editors[] = {[&] { editors.RunModal<qt::TVocabDlgWindow>(); },
                                                [&] { editors.RunModal<qt::TLocationDlgWindow>(); },
                                                [&] { editors.RunModal<qt::TConnectMenuWindow>(); },
                                                [&] { editors.RunModal<qt::TObjectDlgWindow>(); },
                                                [&] { editors.RunModal<qt::TMessageDlgWindow>(); },
                                                [&] { editors.RunModal<qt::TIntMsgDlgWindow>(); },
                                                [&] { editors.RunModal<qt::TActDlgWindow>(); }};
  for (const auto& open : open_editors) {
    WalkNextAndLeave();
    open();
  }
  WalkDialog(TAddWordDlg{});
  WalkDialog(TDelWordDlg{});
  WalkDialog(TViewVcbDlg{});
  WalkDialog(TClashDlg{});
  WalkDialog(TSaveToEmergencyFileDlg{});
  WalkDialog(TEnterNumberDlg{});
  WalkDialog(TChangeLocDlg{});
  WalkDialog(TChngCnctDlg{});
  WalkDialog(TNewObjDlg{});
  WalkDialog(TNoMoreMessagesDlg{});
  WalkDialog(TNoMoreIntMsgsDlg{});
  WalkDialog(TModifyMessage{});
  WalkDialog(TNewEntryDlg{});
  WalkDialog(TEnterEntryDlg{});
  WalkDialog(TMatchDialog{});
  WalkDialog(TViewInfoDlg{});
  // The sample's opening waits for a key first.
  ASSERT_TRUE(ReturnToMainWindow());
  WhenModal([this](QWidget* key_box) {
    testing::Press(key_box, QStringLiteral("OK"));
    // The play window opens after the key box has closed, so its walk is put off until the event
    // loop runs again, when it is the active modal window.
    QTimer::singleShot(0, [this] {
      QWidget* play = QApplication::activeModalWidget();
      Walk(play);
      play->close();
    });
  });
  Click("TestButton");

  EXPECT_THAT(faults, IsEmpty());
  std::set<std::string> every_window;
  for (const StartUpRow& row : kStartUpTable) every_window.emplace(row.name);
  // Both sides are sets, so the order of the walks does not matter. A row added to the start-up
  // table fails here until its window is walked too.
  EXPECT_EQ(walked, every_window);
}

}  // namespace
}  // namespace fw
