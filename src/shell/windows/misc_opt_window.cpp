#include "shell/windows/misc_opt_window.h"

#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QPushButton>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "shell/windows/program_icon.h"

namespace fw::qt {
namespace {

QGroupBox* Group(std::string_view title, QWidget* field, QWidget* parent) {
  auto* group = new QGroupBox(FromBytes(title), parent);
  auto* layout = new QHBoxLayout(group);
  layout->addWidget(field);
  return group;
}

QSpinBox* SpinField(const char* name, const NumberField& field, QWidget* parent) {
  auto* spin = new QSpinBox(parent);
  SetNames(spin, QString::fromLatin1(name));
  spin->setRange(field.minimum, field.maximum.value_or(65535));
  spin->setMinimumWidth(160);
  return spin;
}

void LoadSpin(QSpinBox* spin, const NumberField& field) {
  spin->setValue(static_cast<int>(field.Value()));
  spin->setEnabled(field.enabled);
  spin->setReadOnly(field.read_only);
}

}  // namespace

TMiscOpt::TMiscOpt(QWidget* parent) : FormDialog(QStringLiteral("TMiscOpt"), OwnLayout{}, parent) {
  setWindowIcon(ProgramIcon());
  const MiscOptionsForm blank;
  start_ = SpinField("StartLocBox", blank.start_location, this);
  max_objects_ = SpinField("MaxObjBox", blank.max_objects, this);
  max_weight_ = SpinField("MaxWtBox", blank.max_weight, this);
  auto* font = new QLineEdit(this);
  SetNames(font, QStringLiteral("FontBox"));
  font->setReadOnly(true);
  font->setText(FromForm(blank.font.text));
  auto* change = new QPushButton(FromBytes(MiscOptionsForm::kChangeFont), this);
  SetNames(change, QStringLiteral("ChangeFontBtn"));
  change->setEnabled(false);
  change->setAutoDefault(false);

  auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
  QPushButton* ok = buttons->button(QDialogButtonBox::Ok);
  SetNames(ok, QStringLiteral("OkBtn"));
  QPushButton* cancel = buttons->button(QDialogButtonBox::Cancel);
  SetNames(cancel, QStringLiteral("CancelBtn"));
  UseButton(Answer::kOk, ok);
  UseButton(Answer::kCancel, cancel);
  SetFirstFocus(start_);

  // The settings' groups one under the other, the font's with its button beside it.
  auto* layout = new QGridLayout(this);
  layout->addWidget(Group(MiscOptionsForm::kStartTitle, start_, this), 0, 0);
  layout->addWidget(Group(MiscOptionsForm::kMaxObjectsTitle, max_objects_, this), 1, 0);
  layout->addWidget(Group(MiscOptionsForm::kMaxWeightTitle, max_weight_, this), 2, 0);
  layout->addWidget(Group(MiscOptionsForm::kFontTitle, font, this), 3, 0);
  layout->addWidget(change, 3, 1, Qt::AlignBottom);
  layout->addWidget(buttons, 4, 0, 1, 2);
  layout->setSizeConstraint(QLayout::SetFixedSize);
}

void TMiscOpt::Load(const MiscOptionsForm& form) {
  LoadSpin(start_, form.start_location);
  LoadSpin(max_objects_, form.max_objects);
  LoadSpin(max_weight_, form.max_weight);
}

void TMiscOpt::Store(MiscOptionsForm& form) {
  // A half-typed number counts as the spin field shows it once the focus leaves.
  for (QSpinBox* spin : {start_, max_objects_, max_weight_}) spin->interpretText();
  form.start_location.SetValue(start_->value());
  form.max_objects.SetValue(max_objects_->value());
  form.max_weight.SetValue(max_weight_->value());
}

Answer TMiscOpt::Run(MiscOptionsForm& form) {
  // The starting location is selected, ready to be typed over.
  const auto load = [&] {
    Load(form);
    start_->selectAll();
  };
  return FormDialog::Run(form, load, [&] { Store(form); });
}

}  // namespace fw::qt
