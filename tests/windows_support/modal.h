#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QEvent>
#include <QMessageBox>
#include <QPointer>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>
#include <string>

// Tests drive modal windows the way a person does: the next modal window that opens is handed to
// a callback, which reads it and presses its buttons, while the code under test waits in its
// event loop.
namespace fw::testing {

// Notes that a window was hidden: a window shown again, or a new one made where a closed one
// stood in memory, is a window that opens.
class HideWatch final : public QObject {
 public:
  using QObject::QObject;
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::Hide) hidden = true;
    return false;
  }
  bool hidden = false;
};

// Runs `act` on the next modal window that opens after this call (not the modal window open
// now, unless it closes and opens again). Gives up after `timeout_ms`, so a box that never opens
// fails the test instead of hanging it.
inline void WhenModal(std::function<void(QWidget*)> act, int timeout_ms = 5000) {
  QPointer<QWidget> before = QApplication::activeModalWidget();
  QWidget* const before_address = before.data();
  auto* timer = new QTimer;
  auto* watch = new HideWatch(timer);
  if (before) before->installEventFilter(watch);
  auto waited = std::make_shared<int>(0);
  QObject::connect(timer, &QTimer::timeout, [=] {
    QWidget* now = QApplication::activeModalWidget();
    const bool before_gone = watch->hidden || (before_address && !before);
    if (now && (now != before_address || before_gone) && now->isVisible()) {
      if (before) before->removeEventFilter(watch);
      timer->stop();
      timer->deleteLater();
      act(now);
      return;
    }
    *waited += 5;
    if (*waited > timeout_ms) {
      timer->stop();
      timer->deleteLater();
      ADD_FAILURE() << "no modal window opened";
    }
  });
  timer->start(5);
}

// The button of a window whose text, without its access-key ampersand, is `text`.
inline QAbstractButton* FindButton(QWidget* window, const QString& text) {
  for (QAbstractButton* b : window->findChildren<QAbstractButton*>()) {
    if (b->text().remove(QLatin1Char('&')) == text) return b;
  }
  return nullptr;
}

// Presses a button of the window by its text; fails the test when there is none.
inline void Press(QWidget* window, const QString& text) {
  QAbstractButton* b = FindButton(window, text);
  if (!b) {
    ADD_FAILURE() << "no button " << text.toStdString() << " in "
                  << window->objectName().toStdString();
    if (auto* d = qobject_cast<QDialog*>(window)) d->reject();
    return;
  }
  b->click();
}

// What a message box showed, for comparing whole.
struct SeenBox {
  std::string caption;
  std::string text;
  QMessageBox::Icon icon = QMessageBox::NoIcon;
  std::string buttons;  // the buttons' texts in order, joined by '|'
};

inline SeenBox Read(QMessageBox* box) {
  SeenBox seen{box->windowTitle().toStdString(), box->text().toStdString(), box->icon(), {}};
  for (QAbstractButton* b : box->buttons()) {
    if (!seen.buttons.empty()) seen.buttons += '|';
    seen.buttons += b->text().remove(QLatin1Char('&')).toStdString();
  }
  return seen;
}

// Answers the next message box with the button `answer`, keeping what it showed in `seen`.
inline void AnswerBox(const QString& answer, SeenBox* seen = nullptr) {
  WhenModal([answer, seen](QWidget* w) {
    auto* box = qobject_cast<QMessageBox*>(w);
    if (!box) {
      ADD_FAILURE() << "expected a message box, got " << w->objectName().toStdString();
      if (auto* d = qobject_cast<QDialog*>(w)) d->reject();
      return;
    }
    if (seen) *seen = Read(box);
    Press(box, answer);
  });
}

}  // namespace fw::testing
