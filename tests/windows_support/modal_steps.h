#pragma once

#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <deque>
#include <functional>
#include <map>
#include <memory>

#include "windows_support/modal.h"

namespace fw::testing {

// The modal windows a flow opens, in the order it opens them, each with what the author does
// there. A step waits for a modal window of its name (its object name; "MessageBox" for a
// message box) that has been shown since the last step took it, so one dialog shown twice in a
// row is two steps. A step may open further windows, which the next steps take. When a step
// does not come within the time, the test fails and every modal window is closed.
class ModalSteps : public QObject {
 public:
  explicit ModalSteps(int timeout_ms = 5000) : timeout_ms_(timeout_ms) {
    qApp->installEventFilter(this);
  }
  ~ModalSteps() override { qApp->removeEventFilter(this); }

  ModalSteps& On(const QString& name, std::function<void(QWidget*)> act) {
    steps_.push_back({name, std::move(act), true});
    return *this;
  }
  // The window the step before last took, in the same showing, once it is the modal window again
  // (after a box that its OK handler showed).
  ModalSteps& Again(const QString& name, std::function<void(QWidget*)> act) {
    steps_.push_back({name, std::move(act), false});
    return *this;
  }
  // A message box, answered with the button `answer`; what it showed goes into `seen`.
  ModalSteps& Box(const QString& answer, SeenBox* seen = nullptr) {
    return On("MessageBox", [answer, seen](QWidget* w) {
      if (seen) *seen = Read(qobject_cast<QMessageBox*>(w));
      Press(w, answer);
    });
  }
  // A message box that must show exactly this text, answered with its first button.
  ModalSteps& Box(const std::string& text, const std::string& caption) {
    return On("MessageBox", [text, caption](QWidget* w) {
      const SeenBox seen = Read(qobject_cast<QMessageBox*>(w));
      EXPECT_EQ(seen.text, text);
      EXPECT_EQ(seen.caption, caption);
      QTest::keyClick(w, Qt::Key_Return);
    });
  }

  // Starts waiting for the first step; the flow that opens the windows runs after this.
  void Start() { Arm(); }
  // True when every step came.
  bool Done() const { return steps_.empty() && !failed_; }

 protected:
  bool eventFilter(QObject* object, QEvent* event) override {
    if (event->type() == QEvent::Show && object->isWidgetType() &&
        static_cast<QWidget*>(object)->isWindow()) {
      ++shows_[object];
    }
    return false;
  }

 private:
  struct Step {
    QString name;
    std::function<void(QWidget*)> act;
    bool new_showing;
  };

  void Arm() {
    if (steps_.empty() || failed_) return;
    auto* timer = new QTimer(this);
    auto waited = std::make_shared<int>(0);
    connect(timer, &QTimer::timeout, this, [this, timer, waited] {
      QWidget* now = QApplication::activeModalWidget();
      if (now && now->isVisible() && now->objectName() == steps_.front().name &&
          (shows_[now] > taken_[now] || !steps_.front().new_showing)) {
        timer->stop();
        timer->deleteLater();
        taken_[now] = shows_[now];
        Step step = std::move(steps_.front());
        steps_.pop_front();
        Arm();
        step.act(now);
        return;
      }
      if ((*waited += 5) > timeout_ms_) {
        timer->stop();
        timer->deleteLater();
        Fail();
      }
    });
    timer->start(5);
  }

  // Closes whatever stays open, so the flow returns and the test can report.
  void Fail() {
    ADD_FAILURE() << "no modal window " << steps_.front().name.toStdString() << " (open: "
                  << (QApplication::activeModalWidget()
                          ? QApplication::activeModalWidget()->objectName().toStdString()
                          : std::string("none"))
                  << ")";
    failed_ = true;
    auto* closer = new QTimer(this);
    connect(closer, &QTimer::timeout, this, [] {
      if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
        dialog->reject();
      }
    });
    closer->start(5);
  }

  int timeout_ms_;
  std::deque<Step> steps_;
  std::map<QObject*, int> shows_;
  std::map<QObject*, int> taken_;
  bool failed_ = false;
};

}  // namespace fw::testing
