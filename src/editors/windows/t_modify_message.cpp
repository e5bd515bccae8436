/*
 * Edits the text of one message whose number is shown but cannot be changed. Show hands Run two
 * steps: Load fills the number, the group title and the edit box from the form, and the store step
 * writes back the edit box alone. The host's Show gets the window from Dialog and passes the form
 * on.
 */
#include "editors/windows/t_modify_message.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

// Room for a long message without scrolling through it.
constexpr int kTextChars = 64;

}  // namespace

TModifyMessageWindow::TModifyMessageWindow(QWidget* parent) : FormDialog("TModifyMessage", parent) {
  auto* number_row = new QHBoxLayout;
  number_ = NewTextLine({}, "MesgNum", 0, this);
  number_row->addWidget(
      NewTextLine(FormLabel(fw::TModifyMessage::kNumberLabel), "Label1", 0, this));
  number_row->addWidget(number_);
  number_row->addStretch();

  auto* rule = new QFrame(this);
  SetNames(rule, "Bevel1");
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);

  group_ = new QGroupBox(this);
  SetNames(group_, "GroupBox1");
  text_ = new QLineEdit(group_);
  SetNames(text_, "Edit1");
  // A minimum, not a limit on the text: at 7 pixels for an average character the box is at least
  // 448 pixels wide, and longer text scrolls.
  text_->setMinimumWidth(text_->fontMetrics().averageCharWidth() * kTextChars);
  auto* in_group = new QVBoxLayout(group_);
  in_group->addWidget(text_);

  Body()->addLayout(number_row);
  Body()->addWidget(rule);
  Body()->addWidget(group_);
  SetFirstFocus(text_);
}

void TModifyMessageWindow::Load(const fw::TModifyMessage& form) {
  number_->setText(FromForm(form.message_number));
  group_->setTitle(FromForm(form.group_title));
  // The qualified name is needed because the member Load hides the namespace's overloads inside
  // this class.
  fw::qt::Load(form.text, text_);
}

Answer TModifyMessageWindow::Show(fw::TModifyMessage& form) {
  return Run(
      form, [&] { Load(form); }, [&] { Store(text_, form.text); });
}

Answer QtDialogHost::Show(fw::TModifyMessage& form) {
  return Dialog<TModifyMessageWindow>().Show(form);
}

}  // namespace fw::qt
