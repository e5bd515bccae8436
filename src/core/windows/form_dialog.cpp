#include "core/windows/form_dialog.h"

#include <QGuiApplication>
#include <QKeyEvent>
#include <QScreen>
#include <QStyle>
#include <array>

#include "core/windows/widget_names.h"

namespace fw::qt {
namespace {

struct ButtonLook {
  Answer answer;
  const char* text;
  const char* name;
};

constexpr std::array<ButtonLook, 4> kButtonLooks = {{
    {Answer::kOk, "&OK", "OKBtn"},
    {Answer::kYes, "&Yes", "YesBtn"},
    {Answer::kNo, "&No", "NoBtn"},
    {Answer::kCancel, "C&ancel", "CancelBtn"},
}};

// The answers of each button set, in the order they stand.
std::array<Answer, 2> AnswersOf(Buttons buttons, int* count) {
  switch (buttons) {
    case Buttons::kOk:
      *count = 1;
      return {Answer::kOk, Answer::kOk};
    case Buttons::kYesNo:
      *count = 2;
      return {Answer::kYes, Answer::kNo};
    case Buttons::kOkCancel:
      break;
  }
  *count = 2;
  return {Answer::kOk, Answer::kCancel};
}

}  // namespace

FormDialog::FormDialog(const QString& class_name, QWidget* parent) : QDialog(parent) {
  SetNames(this, class_name);
  setModal(true);
  auto* outer = new QVBoxLayout(this);
  outer->setSizeConstraint(QLayout::SetFixedSize);  // the editor dialogs are fixed-size
  body_ = new QVBoxLayout;
  outer->addLayout(body_);
  button_row_ = new QHBoxLayout;
  button_row_->addStretch();
  outer->addLayout(button_row_);
  for (const ButtonLook& look : kButtonLooks) {
    auto* button = new QPushButton(tr(look.text), this);
    SetNames(button, look.name);
    // Enter is handled by the dialog itself (keyPressEvent): Qt's moving default would stay
    // with a button that is hidden for the next form.
    button->setAutoDefault(false);
    button->hide();
    button_row_->addWidget(button);
    UseButton(look.answer, button);
  }
}

FormDialog::FormDialog(const QString& class_name, OwnLayout, QWidget* parent) : QDialog(parent) {
  SetNames(this, class_name);
  setModal(true);
}

void FormDialog::UseButton(Answer answer, QPushButton* button) {
  connect(button, &QPushButton::clicked, this, [this, answer] { Pressed(answer); });
  buttons_[answer] = button;
}

QPushButton* FormDialog::Button(Answer answer) { return buttons_.at(answer); }

void FormDialog::SetCloseBox(bool shown) {
  Qt::WindowFlags flags = windowFlags() | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
  flags.setFlag(Qt::WindowCloseButtonHint, shown);
  flags.setFlag(Qt::WindowContextHelpButtonHint, false);
  setWindowFlags(flags);
}

void FormDialog::ShowButtons(const Form& form) {
  int count = 0;
  const std::array<Answer, 2> shown = AnswersOf(form.buttons, &count);
  for (auto& [answer, button] : buttons_) {
    button->setVisible(answer == shown[0] || (count == 2 && answer == shown[1]));
  }
  // After the visibility: hiding a focused button moves the focus, and a button that takes the
  // focus takes the default with it.
  for (auto& [answer, button] : buttons_) button->setDefault(answer == form.default_answer);
}

Answer FormDialog::Run(Form& form, const std::function<void()>& load,
                       const std::function<void()>& store) {
  form_ = &form;
  load_ = load;
  store_ = store;
  answer_ = form.cancel_answer;
  Present(form, load);
  CentreOnScreen();
  QWidget* focus = first_focus_ ? first_focus_ : buttons_.at(form.default_answer);
  QMetaObject::invokeMethod(
      focus, [focus] { focus->setFocus(); }, Qt::QueuedConnection);
  exec();
  form_ = nullptr;
  load_ = nullptr;
  store_ = nullptr;
  return answer_;
}

void FormDialog::Present(const Form& form, const std::function<void()>& load) {
  setWindowTitle(QString::fromStdString(form.caption));
  ShowButtons(form);
  load();
  adjustSize();
}

void FormDialog::Pressed(Answer answer) {
  if (!form_) return;
  store_();
  if (answer == Answer::kOk && form_->on_ok && !form_->on_ok()) {
    // The handler refused the input and may have changed the form: show it as it now stands.
    load_();
    FocusFirst();
    return;
  }
  answer_ = answer;
  accept();
}

void FormDialog::keyPressEvent(QKeyEvent* event) {
  const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  if (!enter || !form_ || (event->modifiers() & ~Qt::KeypadModifier)) {
    QDialog::keyPressEvent(event);
    return;
  }
  // Enter presses the button the author tabbed to, otherwise the default one.
  auto* focused = qobject_cast<QPushButton*>(focusWidget());
  QPushButton* target = focused && focused->isVisible() ? focused : Button(form_->default_answer);
  if (target->isEnabled()) target->click();
}

void FormDialog::reject() {
  if (form_) {
    store_();
    answer_ = form_->cancel_answer;
  }
  QDialog::reject();
}

void FormDialog::FocusFirst() {
  QWidget* focus = first_focus_ ? first_focus_ : buttons_.at(form_->default_answer);
  focus->setFocus();
  // Again once the window manager has activated the dialog, which moves the focus.
  QMetaObject::invokeMethod(
      focus, [focus] { focus->setFocus(); }, Qt::QueuedConnection);
}

void FormDialog::CentreOnScreen() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  if (!screen) return;
  move(screen->availableGeometry().center() - rect().center());
}

}  // namespace fw::qt
