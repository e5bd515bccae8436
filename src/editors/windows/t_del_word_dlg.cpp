/*
 * Asks for one word in a single text field. Show gives Run one step that loads the field from the
 * form and one that stores it back. The host keeps the window, so Load replaces the word typed
 * last time.
 */
#include "editors/windows/t_del_word_dlg.h"

#include <QLabel>

#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {

TDelWordDlgWindow::TDelWordDlgWindow(QWidget* parent) : FormDialog("TDelWordDlg", parent) {
  auto* text = new QLabel(FormLabel(fw::TDelWordDlg::kText), this);
  SetNames(text, "TextLabel");
  word_ = new QLineEdit(this);
  SetNames(word_, "WordEdit");
  word_->setToolTip(tr("Enter the word you want to delete"));
  text->setBuddy(word_);
  Body()->addWidget(text);
  Body()->addWidget(word_);
  SetFirstFocus(word_);
}

// The prefix reaches the free function, which this member would otherwise hide.
void TDelWordDlgWindow::Load(const fw::TDelWordDlg& form) { qt::Load(form.word, word_); }
void TDelWordDlgWindow::Store(fw::TDelWordDlg& form) const { qt::Store(word_, form.word); }

Answer TDelWordDlgWindow::Show(fw::TDelWordDlg& form) {
  return Run(
      form, [&] { Load(form); }, [&] { Store(form); });
}

Answer QtDialogHost::Show(fw::TDelWordDlg& form) { return Dialog<TDelWordDlgWindow>().Show(form); }

}  // namespace fw::qt
