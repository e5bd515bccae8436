#include "shell/windows/misc_opt_window.h"

#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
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

// A spin field that an author has emptied stays empty, so that OK reads the empty text and
// reports it: Qt's own would put the old number back when the focus leaves or Enter is pressed,
// and OK would then keep the old value without a word.
class OptionSpin final : public QSpinBox {
 public:
  using QSpinBox::QSpinBox;

 protected:
  void focusOutEvent(QFocusEvent* event) override {
    if (!text().isEmpty()) return QSpinBox::focusOutEvent(event);
    QCoreApplication::sendEvent(lineEdit(), event);  // the line still loses its cursor
    QWidget::focusOutEvent(event);
  }
  void keyPressEvent(QKeyEvent* event) override {
    const bool enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
    if (enter && text().isEmpty()) return event->ignore();  // on to the default button
    QSpinBox::keyPressEvent(event);
  }
};

QSpinBox* SpinField(const char* name, const NumberField& field, QWidget* parent) {
  auto* spin = new OptionSpin(parent);
  SetNames(spin, QString::fromLatin1(name));
  spin->setRange(field.minimum, field.maximum.value_or(65535));
  spin->setMinimumWidth(160);
  return spin;
}

void LoadSpin(QSpinBox* spin, const NumberField& field) {
  // A field the author emptied stays empty when the window shows the form again after its report.
  if (field.text.empty()) {
    spin->clear();
  } else {
    spin->setValue(static_cast<int>(field.Value()));
  }
  spin->setEnabled(field.enabled);
  spin->setReadOnly(field.read_only);
}

}  // namespace

TMiscOptWindow::TMiscOptWindow(QWidget* parent)
    : FormDialog(QStringLiteral("TMiscOpt"), OwnLayout{}, parent) {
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

void TMiscOptWindow::Load(const MiscOptionsForm& form) {
  LoadSpin(start_, form.start_location);
  LoadSpin(max_objects_, form.max_objects);
  LoadSpin(max_weight_, form.max_weight);
}

void TMiscOptWindow::Store(MiscOptionsForm& form) {
  // The texts as typed: the options read them as numbers, and an emptied field is no number.
  form.start_location.text = ToForm(start_->text());
  form.max_objects.text = ToForm(max_objects_->text());
  form.max_weight.text = ToForm(max_weight_->text());
}

Answer TMiscOptWindow::Run(MiscOptionsForm& form) {
  // The starting location is selected, ready to be typed over.
  const auto load = [&] {
    Load(form);
    start_->selectAll();
  };
  return FormDialog::Run(form, load, [&] { Store(form); });
}

}  // namespace fw::qt
