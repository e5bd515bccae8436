#include "editors/windows/t_view_vcb_dlg.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QLabel>

#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"

namespace fw::qt {
namespace {

// Room for the widest line of the listing (a ten-letter word and "Conjunction") and a page of
// words.
constexpr int kColumns = 38;
constexpr int kRows = 20;

}  // namespace

TViewVcbDlgWindow::TViewVcbDlgWindow(QWidget* parent) : FormDialog("TViewVcbDlg", parent) {
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);
  auto* heading = new QLabel(FormLabel(fw::TViewVcbDlg::kHeading), this);
  SetNames(heading, "HeadingLabel");
  heading->setFont(fixed);
  list_ = new LineList(this);
  // A list takes no name from a label; it is spoken as its heading reads.
  SetNames(list_, "VocabList", heading->text());
  heading->setBuddy(list_);
  const QFontMetrics metrics(fixed);
  list_->setFixedSize(metrics.horizontalAdvance(QString(kColumns, QLatin1Char('M'))) + 24,
                      metrics.height() * kRows);
  // The heading stands over the list's first column of text.
  heading->setContentsMargins(list_->frameWidth() + 4, 0, 0, 0);
  Body()->setSpacing(2);
  Body()->addWidget(heading);
  Body()->addWidget(list_);
  Button(Answer::kOk)->setToolTip(tr("Quit this Dialog Box"));
}

void TViewVcbDlgWindow::Load(const fw::TViewVcbDlg& form) {
  list_->SetLines(form.lines);
  if (form.current_line) list_->SetCurrentLine(static_cast<int>(*form.current_line));
}

Answer TViewVcbDlgWindow::Show(fw::TViewVcbDlg& form) {
  const Answer answer = Run(
      form, [&] { Load(form); }, [] {});
  list_->SetLines({});  // the window keeps no copy of a closed listing
  return answer;
}

Answer QtDialogHost::Show(fw::TViewVcbDlg& form) { return Dialog<TViewVcbDlgWindow>().Show(form); }

}  // namespace fw::qt
