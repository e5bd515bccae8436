/*
 * Asks for a verb and a noun under a line of text taken from the form. The constructor builds two
 * titled groups with one edit box each. Show passes Run a load step that fills the boxes and a
 * store step that copies both back into the form. The load step also decides the focus when it
 * runs on a window already on screen.
 */
#include "editors/windows/t_new_entry_dlg.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"
#include "editors/windows/resizable.h"

namespace fw::qt {
namespace {

// Installs the group's layout, so it must be called once for each group: a widget takes no second
// layout while it has one.
QLineEdit* NewBox(const QString& name, QGroupBox* group) {
  auto* box = new QLineEdit(group);
  SetNames(box, name);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(box);
  return box;
}

QGroupBox* NewGroup(std::string_view title, const QString& name, QWidget* parent) {
  auto* group = new QGroupBox(FormLabel(title), parent);
  SetNames(group, name);
  return group;
}

}  // namespace

TNewEntryDlgWindow::TNewEntryDlgWindow(QWidget* parent) : FormDialog("TNewEntryDlg", parent) {
  SetCloseBox(false);
  line_ = NewTextLine({}, "Label1", 0, this);
  QGroupBox* verb_group = NewGroup(fw::TNewEntryDlg::kVerbTitle, "VerbGroup", this);
  QGroupBox* noun_group = NewGroup(fw::TNewEntryDlg::kNounTitle, "NounGroup", this);
  verb_ = NewBox("VerbBox", verb_group);
  noun_ = NewBox("NounBox", noun_group);
  auto* boxes = new QHBoxLayout;
  boxes->addWidget(verb_group);
  boxes->addWidget(noun_group);
  Body()->addWidget(line_);
  Body()->addLayout(boxes);
  MakeResizable(this);
}

QLineEdit* TNewEntryDlgWindow::BoxOf(fw::TNewEntryDlg::Box box) const {
  // Any value other than kNoun leads to the verb box.
  return box == fw::TNewEntryDlg::Box::kNoun ? noun_ : verb_;
}

void TNewEntryDlgWindow::Load(const fw::TNewEntryDlg& form) {
  line_->setText(FromForm(form.line));
  fw::qt::Load(form.verb_box, verb_);
  fw::qt::Load(form.noun_box, noun_);
}

// The verb box has the focus when the dialog opens; after a refused OK, the box that failed.
Answer TNewEntryDlgWindow::Show(fw::TNewEntryDlg& form) {
  // Set on each call, since an earlier Show on the same window may have left the noun box chosen.
  SetFirstFocus(verb_);
  return Run(
      form,
      [&] {
        Load(form);
        // While the window is still hidden the verb box chosen above stands; on a visible window,
        // a form.focus of kNoun moves the focus to the noun box.
        if (isVisible()) SetFirstFocus(BoxOf(form.focus));
      },
      [&] {
        Store(verb_, form.verb_box);
        Store(noun_, form.noun_box);
      });
}

Answer QtDialogHost::Show(fw::TNewEntryDlg& form) {
  return Dialog<TNewEntryDlgWindow>().Show(form);
}

}  // namespace fw::qt
