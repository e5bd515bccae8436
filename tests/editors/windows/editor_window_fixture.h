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
#include "windows_support/widgets.h"

namespace fw::testing {

// A project of its own in a scratch folder with every editor window over it, the system
// message box and a captured trace: what the program has, for driving its editor windows.
class EditorWindowTest : public ::testing::Test, protected Widgets {
 protected:
  using Act = std::function<void(QWidget*)>;

  // Opens an editor window as the main window does and runs `act` in it once it is up; `act`
  // leaves it (its Exit button, or Esc).
  template <typename Window>
  void InWindow(Act act) {
    WhenModal([act = std::move(act)](QWidget* w) {
      Activate(w);
      act(w);
    });
    windows.RunModal<Window>();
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
  template <typename Shown>
  Shown* Window() {
    return &windows.Get<Shown>();
  }

  ScratchDir dir;
  Project project{dir.path()};
  QtPrompter prompter;
  CapturedTrace trace;
  qt::EditorWindows windows{project, prompter, trace};
  std::vector<SeenBox> boxes;
};

}  // namespace fw::testing
