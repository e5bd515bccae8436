/*
 * Asks for a word, its type and its value. Show hands Run two steps, one that fills the controls
 * from the form and one that writes them back. The host keeps a single window for all showings, so
 * Load has to set whatever may differ from the last one.
 */
#include "editors/windows/t_add_word_dlg.h"

#include <QFormLayout>
#include <QLabel>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

// Label and field get the same hint, so it appears over either. The field is the label's buddy, so
// a shortcut key in the label's text moves the focus to the field.
QLabel* FieldLabel(std::string_view text, const QString& hint, QWidget* field, QWidget* parent) {
  auto* label = new QLabel(FormLabel(text), parent);
  label->setToolTip(hint);
  label->setBuddy(field);
  field->setToolTip(hint);
  return label;
}

}  // namespace

TAddWordDlgWindow::TAddWordDlgWindow(QWidget* parent) : FormDialog("TAddWordDlg", parent) {
  word_ = new QLineEdit(this);
  SetNames(word_, "WordEdit");
  type_ = new QComboBox(this);
  SetNames(type_, "TypeBox");
  type_->setEditable(true);
  // What the author types stays as typed: the editor accepts any mix of capitals, and
  // completion or insertion into the list would change the text behind the author's back.
  type_->setCompleter(nullptr);
  type_->setInsertPolicy(QComboBox::NoInsert);
  for (std::string_view choice : kWordTypeChoices) type_->addItem(FormLabel(choice));
  value_ = new NumberSpin(this);
  SetNames(value_, "ValueEdit");

  auto* heading = new QLabel(FormLabel(fw::TAddWordDlg::kHeading), this);
  SetNames(heading, "HeadingLabel");
  auto* fields = new QFormLayout;
  fields->addRow(FieldLabel(fw::TAddWordDlg::kWordLabel,
                            tr("The word you wish to add to the vocabulary"), word_, this),
                 word_);
  fields->addRow(FieldLabel(fw::TAddWordDlg::kTypeLabel,
                            tr("The type of word.  Click the button for a list."), type_, this),
                 type_);
  fields->addRow(FieldLabel(fw::TAddWordDlg::kValueLabel,
                            tr("The value you wish to assign to the word."), value_, this),
                 value_);
  word_->setMinimumWidth(220);
  Body()->addWidget(heading);
  Body()->addLayout(fields);
  SetFirstFocus(word_);
}

void TAddWordDlgWindow::Load(const fw::TAddWordDlg& form) {
  // The prefix is needed: inside the class a plain Load finds the member, which hides the free
  // functions of that name.
  qt::Load(form.word, word_);
  // Sets the text of the edit field and not a list position, so a type that is not among the
  // choices is still shown as it stands.
  type_->setEditText(FromForm(form.type.text));
  type_->setEnabled(form.type.enabled);
  qt::Load(form.value, value_);
}

void TAddWordDlgWindow::Store(fw::TAddWordDlg& form) const {
  qt::Store(word_, form.word);
  // Only the text goes back; whether the field is enabled is decided by the form and merely shown
  // here.
  form.type.text = ToForm(type_->currentText());
  qt::Store(value_, form.value);
}

Answer TAddWordDlgWindow::Show(fw::TAddWordDlg& form) {
  return Run(
      form, [&] { Load(form); }, [&] { Store(form); });
}

Answer QtDialogHost::Show(fw::TAddWordDlg& form) { return Dialog<TAddWordDlgWindow>().Show(form); }

}  // namespace fw::qt
