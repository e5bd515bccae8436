/*
 * Shows a notice made of fixed texts and three values from the form, beside a warning picture. The
 * constructor lays out everything and leaves the three value labels for Load to fill. The store
 * step given to Run is empty because the dialog edits nothing. The host's Show gets the window
 * from Dialog and passes the form to it.
 */
#include "editors/windows/t_save_to_emergency_file_dlg.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/exclamation_picture.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

// Shared by the text lines and the file names, so one change here keeps the column even.
constexpr int kTextWidth = 400;

QLabel* Line(std::string_view text, const QString& name, QWidget* parent) {
  return NewTextLine(FormLabel(text), name, kTextWidth, parent);
}

QLabel* FileName(const QString& name, QWidget* parent) {
  QLabel* label = NewValueLine(name, kTextWidth, parent);
  label->setTextInteractionFlags(Qt::TextSelectableByMouse);  // to copy the name
  return label;
}

QFrame* Rule(QWidget* parent) {
  auto* rule = new QFrame(parent);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  return rule;
}

}  // namespace

TSaveToEmergencyFileDlgWindow::TSaveToEmergencyFileDlgWindow(QWidget* parent)
    : FormDialog("TSaveToEmergencyFileDlg", parent) {
  using Form = fw::TSaveToEmergencyFileDlg;
  calling_dialog_box_ = NewTextLine({}, "CallingDialogBox", kTextWidth, this);
  emergency_file_name_ = FileName("EmergencyFileName", this);
  current_file_name_ = FileName("CurrentFileName", this);
  auto* lines = new QVBoxLayout;
  // The order carries the meaning: each file name stands directly under the fixed text that
  // introduces it, so a label and its name have to move together.
  lines->addWidget(calling_dialog_box_);
  lines->addWidget(Rule(this));
  lines->addWidget(Line(Form::kProblem, "ProblemLabel", this));
  lines->addWidget(Line(Form::kSavedTo, "SavedToLabel", this));
  lines->addWidget(emergency_file_name_);
  lines->addWidget(Line(Form::kCurrent, "CurrentLabel", this));
  lines->addWidget(current_file_name_);
  lines->addWidget(Line(Form::kAdvice, "AdviceLabel", this));

  auto* picture = new QLabel(this);
  SetNames(picture, "WarningImage", tr("Warning"));
  // The picture is made once, for the pixel ratio the window reports during construction, and not
  // on each showing.
  picture->setPixmap(WarningPicture(devicePixelRatioF()));
  auto* row = new QHBoxLayout;
  // Top alignment keeps the picture level with the first line instead of centring it against the
  // taller column of text.
  row->addWidget(picture, 0, Qt::AlignTop);
  row->addSpacing(8);
  row->addLayout(lines);
  Body()->addLayout(row);
}

void TSaveToEmergencyFileDlgWindow::Load(const fw::TSaveToEmergencyFileDlg& form) {
  calling_dialog_box_->setText(FromForm(form.calling_dialog_box));
  emergency_file_name_->setText(FromForm(form.emergency_file_name));
  current_file_name_->setText(FromForm(form.current_file_name));
}

Answer TSaveToEmergencyFileDlgWindow::Show(fw::TSaveToEmergencyFileDlg& form) {
  return Run(
      form, [&] { Load(form); }, [] {});
}

Answer QtDialogHost::Show(fw::TSaveToEmergencyFileDlg& form) {
  return Dialog<TSaveToEmergencyFileDlgWindow>().Show(form);
}

}  // namespace fw::qt
