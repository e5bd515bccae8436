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
#include <string>

// Finding a window's controls by name, typing into them and pressing them, as the author does.
namespace fw::testing {

struct Widgets {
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

  // Makes the window the active one, as the window manager does when a dialog over it closes
  // (the offscreen platform leaves no window active then); keys and access keys go to it.
  static void Activate(QWidget* window) {
    if (!window->isActiveWindow()) window->activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(window)) << window->objectName().toStdString();
  }
};

}  // namespace fw::testing
