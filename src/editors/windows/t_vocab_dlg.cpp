/*
 * Builds the vocabulary menu window with its Auto Save box. The box and the editor's auto_save
 * flag are matched both ways: a toggle writes the flag, and each show event reads it back. Exit
 * asks the editor first and closes only if it returns true.
 */
#include "editors/windows/t_vocab_dlg.h"

#include "core/windows/widget_names.h"

namespace fw::qt {

TVocabDlgWindow::TVocabDlgWindow(fw::TVocabDlg& editor, QWidget* parent)
    : EditorWindow("TVocabDlg", fw::TVocabDlg::kCaption, parent), editor_(editor) {
  QPushButton* new_word =
      NewLargeButton("NewWordBtn", tr("&New Word"), [this] { editor_.NewWordBtnClick(); });
  QPushButton* del_word =
      NewLargeButton("DelWordBtn", tr("&Delete Word"), [this] { editor_.DelWordBtnClick(); });
  QPushButton* view =
      NewLargeButton("ViewBtn", tr("&View Vocab"), [this] { editor_.ViewBtnClick(); });
  QPushButton* exit = NewButton("ExitBtn", tr("E&xit"), [this] { Exit(); });
  auto_save_ = new QCheckBox(tr("Auto Save"), this);
  SetNames(auto_save_, "CheckBox1");
  // Set before the connection below, so the starting value is not written back to the editor.
  auto_save_->setChecked(editor_.auto_save);
  connect(auto_save_, &QCheckBox::toggled, this, [this](bool on) { editor_.auto_save = on; });

  LayOutMenu({{new_word, view}, {del_word}}, exit, auto_save_);
  SetFirstFocus(new_word);
}

void TVocabDlgWindow::showEvent(QShowEvent* event) {
  // Picks up a flag changed since the last showing; the toggle this causes only writes the same
  // value back.
  auto_save_->setChecked(editor_.auto_save);
  EditorWindow::showEvent(event);
}

void TVocabDlgWindow::Exit() {
  // A save that failed keeps the window open, so the author can retry or untick Auto Save.
  if (editor_.ExitBtnClick()) accept();
}

// Skips the base reject, which would close the window even after a failed save.
void TVocabDlgWindow::reject() { Exit(); }

}  // namespace fw::qt
