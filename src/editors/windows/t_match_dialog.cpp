/*
 * Shows one entry read-only under its verb and noun and returns the answer to a question about it.
 * The host's Show gets the window through Dialog and hands it the form; Load then copies the form
 * into the widgets. The store step given to Run is empty because nothing here can be edited.
 * Hiding the window empties the entry box, so each showing depends on Load filling it again.
 */
#include "editors/windows/t_match_dialog.h"

#include <QFontDatabase>
#include <QGridLayout>
#include <QHideEvent>
#include <QStringList>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"
#include "editors/windows/qt_dialog_host.h"
#include "editors/windows/resizable.h"

namespace fw::qt {
namespace {

// Wide enough for a listing line with two data items, high enough for a few items.
constexpr int kColumns = 48;
constexpr int kRows = 8;

}  // namespace

TMatchDialogWindow::TMatchDialogWindow(QWidget* parent) : FormDialog("TMatchDialog", parent) {
  verb_ = NewTextLine({}, "VerbLabel", 0, this);
  noun_ = NewTextLine({}, "NounLabel", 0, this);
  auto* words = new QGridLayout;
  words->addWidget(NewTextLine(tr("Verb:"), "Label2", 0, this), 0, 0);
  words->addWidget(verb_, 0, 1);
  words->addWidget(NewTextLine(tr("Noun:"), "Label3", 0, this), 1, 0);
  words->addWidget(noun_, 1, 1);
  words->setColumnStretch(1, 1);

  entry_ = new QPlainTextEdit(this);
  SetNames(entry_, "Memo1", tr("Entry"));
  entry_->setReadOnly(true);
  entry_->setLineWrapMode(QPlainTextEdit::NoWrap);
  entry_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
  entry_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  const QFontMetrics metrics(entry_->font());
  entry_->setMinimumSize(metrics.horizontalAdvance(QLatin1Char('M')) * kColumns,
                         metrics.lineSpacing() * kRows);

  Body()->addWidget(NewTextLine(FormLabel(fw::TMatchDialog::kLine), "Label1", 0, this));
  Body()->addLayout(words);
  // The entry box alone has a stretch factor, so it takes the extra height when the dialog grows.
  Body()->addWidget(entry_, 1);
  Body()->addWidget(NewTextLine(FormLabel(fw::TMatchDialog::kQuestion), "Label4", 0, this));
  MakeResizable(this);
}

void TMatchDialogWindow::hideEvent(QHideEvent* event) {
  entry_->clear();
  FormDialog::hideEvent(event);
}

void TMatchDialogWindow::Load(const fw::TMatchDialog& form) {
  verb_->setText(FromForm(form.verb));
  noun_->setText(FromForm(form.noun));
  QStringList lines;
  lines.reserve(static_cast<qsizetype>(form.lines.size()));
  for (const std::string& line : form.lines) lines.append(FromForm(line));
  // Newlines go between the lines only, so no blank line trails the entry; an empty list gives an
  // empty box.
  entry_->setPlainText(lines.join(QLatin1Char('\n')));
}

Answer TMatchDialogWindow::Show(fw::TMatchDialog& form) {
  return Run(
      form, [&] { Load(form); }, [] {});
}

Answer QtDialogHost::Show(fw::TMatchDialog& form) {
  return Dialog<TMatchDialogWindow>().Show(form);
}

}  // namespace fw::qt
