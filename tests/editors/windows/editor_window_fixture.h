#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/scratch_dir.h"
#include "core/trace_sink.h"
#include "core/windows/message_box_prompter.h"
#include "database/project.h"
#include "editors/windows/editor_windows.h"
#include "windows_support/modal.h"

namespace fw::testing {

// A project of its own in a scratch folder with every editor window over it, the system
// message box and a captured trace: what the program has, for driving its editor windows.
class EditorWindowTest : public ::testing::Test {
 protected:
  // The control of a window by its name; fails the test when there is none.
  template <typename Widget = QWidget>
  static Widget* Find(QWidget* window, const QString& name) {
    auto* found = window->findChild<Widget*>(name);
    if (!found) {
      ADD_FAILURE() << "no " << name.toStdString() << " in " << window->objectName().toStdString();
    }
    return found;
  }

  // Replaces a field's text by what the author types, key by key (text fields, memo fields,
  // spin fields and editable drop-down lists).
  static void Type(QWidget* window, const QString& name, const QString& text) {
    QWidget* field = Find(window, name);
    if (!field) return;
    field->setFocus();
    if (auto* edit = qobject_cast<QLineEdit*>(field)) {
      edit->selectAll();
    } else if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) {
      memo->selectAll();
    } else if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) {
      spin->selectAll();
    } else if (auto* combo = qobject_cast<QComboBox*>(field)) {
      if (combo->lineEdit()) combo->lineEdit()->selectAll();
    }
    if (text.isEmpty()) {
      QTest::keyClick(field, Qt::Key_Delete);
    } else {
      QTest::keyClicks(field, text);
    }
  }

  // What a field shows (text fields, memo fields, spin fields, drop-down lists, labels).
  static std::string TextOf(QWidget* window, const QString& name) {
    QWidget* field = Find(window, name);
    QString text;
    if (auto* edit = qobject_cast<QLineEdit*>(field)) text = edit->text();
    if (auto* memo = qobject_cast<QPlainTextEdit*>(field)) text = memo->toPlainText();
    if (auto* spin = qobject_cast<QAbstractSpinBox*>(field)) text = spin->text();
    if (auto* combo = qobject_cast<QComboBox*>(field)) text = combo->currentText();
    if (auto* label = qobject_cast<QLabel*>(field)) text = label->text();
    return text.toStdString();
  }

  // Clicks a button of a window by its name, as the mouse does.
  static void Click(QWidget* window, const QString& name) {
    if (auto* button = Find<QAbstractButton>(window, name)) {
      QTest::mouseClick(button, Qt::LeftButton);
    }
  }

  using Act = std::function<void(QWidget*)>;

  // Makes the window the active one, as the window manager does when a dialog over it closes
  // (the offscreen platform leaves no window active then); keys and access keys go to it.
  static void Activate(QWidget* window) {
    if (!window->isActiveWindow()) window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
  }

  // Opens an editor window as the main window does and runs `act` in it once it is up; `act`
  // leaves it (its Exit button, or Esc).
  void InWindow(std::string_view class_name, Act act) {
    WhenModal([act = std::move(act)](QWidget* w) {
      Activate(w);
      act(w);
    });
    windows.RunModal(class_name);
  }

  // Runs each act on the next modal window that opens, in turn: the window that one act's
  // button opens goes to the next act.
  static void InTurn(std::vector<Act> acts) {
    if (acts.empty()) return;
    Act first = std::move(acts.front());
    acts.erase(acts.begin());
    WhenModal([first = std::move(first), rest = std::move(acts)](QWidget* w) mutable {
      InTurn(std::move(rest));
      Activate(w);
      first(w);
    });
  }

  // An act for a message box: keeps what it showed in `boxes` and presses `answer`.
  Act Box(const QString& answer) {
    return [this, answer](QWidget* w) {
      auto* box = qobject_cast<QMessageBox*>(w);
      if (!box) {
        ADD_FAILURE() << "expected a message box, got " << w->objectName().toStdString();
        if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
        return;
      }
      boxes.push_back(Read(box));
      Press(box, answer);
    };
  }
  // The texts of the boxes seen so far, in order.
  std::vector<std::string> BoxTexts() const {
    std::vector<std::string> texts;
    for (const SeenBox& box : boxes) texts.push_back(box.text);
    return texts;
  }

  // The window of a class, made if not yet made.
  QWidget* Window(std::string_view class_name) {
    QWidget* window = windows.Window(class_name);
    EXPECT_NE(window, nullptr) << class_name;
    return window;
  }

  ScratchDir dir;
  Project project{dir.path()};
  QtPrompter prompter;
  CapturedTrace trace;
  qt::EditorWindows windows{project, prompter, trace};
  std::vector<SeenBox> boxes;
};

}  // namespace fw::testing
