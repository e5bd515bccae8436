/*
 * Edits one object's fields in a grid of titled groups, with the object's number above them as
 * plain text. The constructor creates the widgets, places them and then sets the Tab order. Show
 * hands Run a load step and a store step: Load and Store cover the same eleven fields, while the
 * number is only loaded. A new field therefore needs a line in both methods, a place in the grid
 * and a place in the Tab order.
 */
#include "editors/windows/t_new_obj_dlg.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <string_view>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

// A titled group holding one control; the title's access key takes the focus to it.
QGroupBox* Group(std::string_view title, QWidget* field, QWidget* parent) {
  // The field arrives as a child of the dialog; adding it to this layout makes the group its
  // parent, and so its owner.
  auto* group = new QGroupBox(FormLabel(title), parent);
  auto* layout = new QVBoxLayout(group);
  layout->addWidget(field);
  return group;
}

// Measures in the widget's own font, so widths follow the font size: 40 characters at an average
// of 7 pixels give 280.
int CharsWide(const QWidget* widget, int chars) {
  return widget->fontMetrics().averageCharWidth() * chars;
}

}  // namespace

TNewObjDlgWindow::TNewObjDlgWindow(QWidget* parent) : FormDialog("TNewObjDlg", parent) {
  using Form = fw::TNewObjDlg;
  SetCloseBox(false);
  object_number_ = new QLabel(this);
  SetNames(object_number_, "ObjNumber");
  // The font is copied, changed and set again, because font() gives a const reference and a label
  // takes a new font only through setFont.
  QFont bold = object_number_->font();
  bold.setBold(true);
  object_number_->setFont(bold);
  auto* number_row = new QHBoxLayout;
  number_row->addWidget(new QLabel(FormLabel(Form::kNumberLabel), this));
  number_row->addWidget(object_number_);
  number_row->addStretch();

  short_name_ = new QLineEdit(this);
  SetNames(short_name_, "ShortName");
  short_name_->setMinimumWidth(CharsWide(short_name_, 40));
  present_ = new QLineEdit(this);
  SetNames(present_, "ObjPresent");
  present_->setMinimumWidth(CharsWide(present_, 40));
  const auto spin = [this](const QString& name) {
    auto* field = new NumberSpin(this);
    SetNames(field, name);
    // Seven average characters plus 40 pixels that do not grow with the font: at 7 pixels a
    // character, 89 in all.
    field->setFixedWidth(CharsWide(field, 7) + 40);
    return field;
  };
  weight_ = spin("WeightBox");
  value_ = spin("ValueBox");
  start_location_ = spin("StartLoc");
  noun_ = new QLineEdit(this);
  SetNames(noun_, "NounBox");
  adjective_ = new QLineEdit(this);
  SetNames(adjective_, "AdjectiveBox");
  const auto box = [this](std::string_view text, const QString& name) {
    auto* check = new QCheckBox(FormLabel(text), this);
    SetNames(check, name);
    return check;
  };
  container_ = box(Form::kContainerText, "Container");
  wearable_ = box(Form::kWearableText, "Wearable");
  invisible_ = box(Form::kInvisibleText, "Invisible");
  description_ = new QPlainTextEdit(this);
  SetNames(description_, "Memo1");
  description_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  description_->setLineWrapMode(QPlainTextEdit::WidgetWidth);
  description_->setTabChangesFocus(true);  // Tab leaves the field, so the keyboard reaches OK
  // The height covers the whole widget, frame and margins included, so slightly less than eight
  // full lines show at once; longer text scrolls.
  description_->setFixedHeight(description_->fontMetrics().lineSpacing() * 8);

  auto* properties = new QGroupBox(FormLabel(Form::kPropertiesTitle), this);
  auto* properties_row = new QHBoxLayout(properties);
  for (QCheckBox* check : {container_, wearable_, invisible_}) properties_row->addWidget(check);

  auto* grid = new QGridLayout;
  // The grid has four columns. The last two numbers, where given, are the row span and column
  // span: the short name fills columns 0 and 1, leaving 2 and 3 to weight and value, and the
  // description spans all four.
  grid->addWidget(Group(Form::kShortNameTitle, short_name_, this), 0, 0, 1, 2);
  grid->addWidget(Group(Form::kWeightTitle, weight_, this), 0, 2);
  grid->addWidget(Group(Form::kValueTitle, value_, this), 0, 3);
  grid->addWidget(Group(Form::kPresentTitle, present_, this), 1, 0, 1, 2);
  grid->addWidget(Group(Form::kStartTitle, start_location_, this), 1, 2, 1, 2);
  grid->addWidget(Group(Form::kNounTitle, noun_, this), 2, 0);
  grid->addWidget(Group(Form::kAdjectiveTitle, adjective_, this), 2, 1);
  grid->addWidget(properties, 2, 2, 1, 2);
  grid->addWidget(Group(Form::kDescriptionTitle, description_, this), 3, 0, 1, 4);
  Body()->addLayout(number_row);
  Body()->addLayout(grid);

  // The widgets were created in another order, with present_ ahead of weight_, so the Tab order is
  // spelled out to follow the grid row by row, left to right.
  QWidget* const order[] = {short_name_, weight_,    value_,    present_,   start_location_, noun_,
                            adjective_,  container_, wearable_, invisible_, description_};
  // Each call links one neighbouring pair, so eleven widgets take ten calls; counting starts at 1
  // because each step looks back to i - 1.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  SetFirstFocus(short_name_);
}

void TNewObjDlgWindow::Load(const fw::TNewObjDlg& form) {
  object_number_->setText(FromForm(form.object_number));
  // Without qt:: the name would find only the member Load, which hides the overloads for single
  // fields.
  qt::Load(form.short_name, short_name_);
  qt::Load(form.weight, weight_);
  qt::Load(form.value, value_);
  qt::Load(form.present, present_);
  qt::Load(form.start_location, start_location_);
  qt::Load(form.noun, noun_);
  qt::Load(form.adjective, adjective_);
  qt::Load(form.container, container_);
  qt::Load(form.wearable, wearable_);
  qt::Load(form.invisible, invisible_);
  qt::Load(form.description, description_);
}

// Const applies to the window alone; the form is overwritten field by field, except for its object
// number, which stays as it was.
void TNewObjDlgWindow::Store(fw::TNewObjDlg& form) const {
  qt::Store(short_name_, form.short_name);
  qt::Store(weight_, form.weight);
  qt::Store(value_, form.value);
  qt::Store(present_, form.present);
  qt::Store(start_location_, form.start_location);
  qt::Store(noun_, form.noun);
  qt::Store(adjective_, form.adjective);
  qt::Store(container_, form.container);
  qt::Store(wearable_, form.wearable);
  qt::Store(invisible_, form.invisible);
  qt::Store(description_, form.description);
}

Answer TNewObjDlgWindow::Show(fw::TNewObjDlg& form) {
  return Run(
      form, [&] { Load(form); }, [&] { Store(form); });
}

Answer QtDialogHost::Show(fw::TNewObjDlg& form) { return Dialog<TNewObjDlgWindow>().Show(form); }

}  // namespace fw::qt
