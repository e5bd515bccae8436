#include "editors/windows/t_clash_dlg.h"

#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/exclamation_picture.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

constexpr int kTextWidth = 380;

QLabel* Line(const QString& text, const QString& name, QWidget* parent) {
  auto* label = new QLabel(text, parent);
  SetNames(label, name);
  label->setTextFormat(Qt::PlainText);
  label->setWordWrap(true);
  label->setFixedWidth(kTextWidth);
  return label;
}

}  // namespace

TClashDlg::TClashDlg(QWidget* parent) : FormDialog("TClashDlg", parent) {
  SetCloseBox(false);
  const auto& texts = fw::TClashDlg::kTexts;
  auto* lines = new QVBoxLayout;
  lines->addWidget(Line(FormLabel(texts[0]), "Label1", this));
  lines->addWidget(Line(FormLabel(texts[1]), "Label2", this));
  object_number_ = Line({}, "ObjectNumber", this);
  lines->addWidget(object_number_);
  lines->addWidget(Line(FormLabel(texts[2]), "Label3", this));
  short_name_ = Line({}, "ShortName", this);
  lines->addWidget(short_name_);
  lines->addWidget(Line(FormLabel(texts[3]), "Label4", this));
  lines->addWidget(Line(FormLabel(texts[4]), "Label5", this));
  QFont bold = object_number_->font();
  bold.setBold(true);
  object_number_->setFont(bold);
  short_name_->setFont(bold);

  auto* row = new QHBoxLayout;
  row->addWidget(NewExclamationLabel(this), 0, Qt::AlignTop);
  row->addSpacing(8);
  row->addLayout(lines);
  Body()->addLayout(row);
}

void TClashDlg::Load(const fw::TClashDlg& form) {
  object_number_->setText(FromForm(form.object_number));
  short_name_->setText(FromForm(form.short_name));
}

Answer TClashDlg::Show(fw::TClashDlg& form) {
  return Run(
      form, [&] { Load(form); }, [] {});
}

Answer QtDialogHost::Show(fw::TClashDlg& form) { return Dialog<TClashDlg>().Show(form); }

}  // namespace fw::qt
