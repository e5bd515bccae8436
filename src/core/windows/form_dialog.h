#pragma once

#include <QDialog>
#include <QPushButton>
#include <QString>
#include <QVBoxLayout>
#include <functional>
#include <map>

#include "core/form.h"

namespace fw::qt {

// The base of every editor dialog: it shows a form's caption and buttons and runs the form
// modally. A derived dialog builds its controls into Body() once, loads the form's fields into
// them before each showing and stores them back after (and before the OK handler runs, which
// reads them). Enter answers the form's default answer, Esc and the window's close box its
// cancel answer; OK runs the form's on_ok first and the dialog stays open while it answers false.
class FormDialog : public QDialog {
  Q_OBJECT

 public:
  // `class_name` names the window for automation, as every window is named.
  FormDialog(const QString& class_name, QWidget* parent = nullptr);

  // For a dialog that lays itself out, its buttons among its own controls: no body and no row
  // of buttons are made, and the dialog hands its buttons over with UseButton.
  struct OwnLayout {};
  FormDialog(const QString& class_name, OwnLayout, QWidget* parent = nullptr);

  // Shows the form until the author answers; `load` fills the controls from the form, `store`
  // writes the author's input back into it.
  Answer Run(Form& form, const std::function<void()>& load, const std::function<void()>& store);

  // Sets the dialog up for the form as Run does, without showing it: for pictures of the
  // dialog as the author would see it.
  void Present(const Form& form, const std::function<void()>& load);

  // The push button of an answer, created with the standard text and name ("&OK" OKBtn,
  // "C&ancel" CancelBtn, "&Yes" YesBtn, "&No" NoBtn); a dialog may rename or retitle it.
  QPushButton* Button(Answer answer);

  void reject() override;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // Where the dialog's own controls go, above the buttons (none for an OwnLayout dialog).
  QVBoxLayout* Body() { return body_; }
  // Makes one of an OwnLayout dialog's buttons the one that answers `answer`.
  void UseButton(Answer answer, QPushButton* button);
  // Whether the title bar has a close box (it has one unless a dialog says otherwise).
  void SetCloseBox(bool shown);
  // Where the focus goes each time the dialog is shown, and again when the OK handler keeps it
  // open; the default button when none is set. A dialog may set it while loading its form.
  void SetFirstFocus(QWidget* widget) { first_focus_ = widget; }

 private:
  void ShowButtons(const Form& form);
  void Pressed(Answer answer);
  void FocusFirst();
  void CentreOnScreen();

  QVBoxLayout* body_ = nullptr;
  QHBoxLayout* button_row_ = nullptr;
  std::map<Answer, QPushButton*> buttons_;
  QWidget* first_focus_ = nullptr;
  Form* form_ = nullptr;
  std::function<void()> load_;
  std::function<void()> store_;
  Answer answer_ = Answer::kCancel;
};

}  // namespace fw::qt
