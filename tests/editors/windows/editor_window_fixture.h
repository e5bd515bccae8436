#pragma once

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTest>
#include <QWidget>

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

  // Clicks a button of a window by its name, as the mouse does.
  static void Click(QWidget* window, const QString& name) {
    if (auto* button = Find<QAbstractButton>(window, name)) {
      QTest::mouseClick(button, Qt::LeftButton);
    }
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
};

}  // namespace fw::testing
