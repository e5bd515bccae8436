/*
 * Builds the action tables editor's window: eight action buttons in two groups, two lines of text
 * and Exit. An action button calls the editor and then copies the editor's two label texts into
 * the window; the editor can also ask for that copy itself, through labels_changed. The window
 * holds the editor by reference, and its destructor still writes to it, so the editor must outlive
 * the window.
 */
#include "editors/windows/t_act_dlg.h"

#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QShowEvent>
#include <QVBoxLayout>

#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"
#include "editors/windows/form_widgets.h"

namespace fw::qt {
namespace {

constexpr int kButtonWidth = 150;

QFrame* NewRule(const QString& name, QWidget* parent) {
  auto* rule = new QFrame(parent);
  SetNames(rule, name);
  rule->setFrameShape(QFrame::HLine);
  rule->setFrameShadow(QFrame::Sunken);
  return rule;
}

}  // namespace

TActDlgWindow::TActDlgWindow(fw::TActDlg& editor, QWidget* parent)
    : EditorWindow("TActDlg", fw::TActDlg::kCaption, parent), editor_(editor) {
  // No title-bar buttons: the window is left through Exit.
  setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
  // The click handlers capture this reference. It names the editor object itself, not something
  // local, so they stay valid after the constructor has returned.
  fw::TActDlg& e = editor_;
  QPushButton* new_table =
      NewActionButton("NewTable", tr("&New Table"), [&e] { e.NewTableClick(); });
  QPushButton* del_table =
      NewActionButton("DelTable", tr("D&elete Table"), [&e] { e.DelTableClick(); });
  QPushButton* sel_table =
      NewActionButton("SelTable", tr("&Select Table"), [&e] { e.SelTableClick(); });
  QPushButton* view_table =
      NewActionButton("ViewTable", tr("View Table &Info"), [&e] { e.ViewTableClick(); });
  QPushButton* add_entry =
      NewActionButton("AddEntry", tr("&Add Entry"), [&e] { e.AddEntryClick(); });
  QPushButton* del_entry =
      NewActionButton("DelEntry", tr("&Delete Entry"), [&e] { e.DelEntryClick(); });
  QPushButton* mod_entry =
      NewActionButton("ModEntry", tr("Modify Entry"), [&e] { e.ModEntryClick(); });
  QPushButton* view_entries =
      NewActionButton("ViewEntries", tr("View Entries"), [&e] { e.ViewEntriesClick(); });
  // Exit closes the dialog with accept() and runs no editor handler, so it is not made with
  // NewActionButton.
  QPushButton* exit = NewButton("ExitBtn", tr("E&xit"), [this] { accept(); });
  current_table_ = NewTextLine({}, "CurrentTableLabel", 0, this);
  usage_ = NewTextLine({}, "UsageLabel", 0, this);

  auto* tables = new QGridLayout;
  tables->addWidget(new_table, 0, 0);
  tables->addWidget(del_table, 0, 1);
  tables->addWidget(sel_table, 1, 0);
  tables->addWidget(view_table, 1, 1);
  auto* entries = new QGridLayout;
  entries->addWidget(add_entry, 0, 0);
  entries->addWidget(del_entry, 0, 1);
  entries->addWidget(mod_entry, 1, 0);
  entries->addWidget(view_entries, 1, 1);
  auto* labels = new QVBoxLayout;
  labels->addWidget(current_table_);
  labels->addWidget(usage_);
  auto* bottom = new QHBoxLayout;
  bottom->addLayout(labels);
  bottom->addStretch();
  bottom->addWidget(exit, 0, Qt::AlignBottom);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(tables);
  layout->addWidget(NewRule("Bevel1", this));
  layout->addLayout(entries);
  layout->addWidget(NewRule("Bevel2", this));
  layout->addLayout(bottom);

  QWidget* order[] = {new_table, del_table, sel_table,    view_table, add_entry,
                      del_entry, mod_entry, view_entries, exit};
  // Each pass links a button to the one before it, so nine buttons need eight links. Tab goes
  // through the tables group, then the entries group, and ends at Exit.
  for (std::size_t i = 1; i < std::size(order); ++i) setTabOrder(order[i - 1], order[i]);
  SetFirstFocus(new_table);
  // With this callback set, the editor can refresh the labels in the middle of a handler, before
  // the button's own refresh. Both labels were made empty, so they are filled once right away.
  editor_.labels_changed = [this] { ShowLabels(); };
  ShowLabels();
}

// The callback captures this window, so it must be cleared before the editor, which lives on,
// could call it again.
TActDlgWindow::~TActDlgWindow() { editor_.labels_changed = nullptr; }

QPushButton* TActDlgWindow::NewActionButton(const QString& name, const QString& text,
                                            std::function<void()> click) {
  // The handler is moved into the lambda, so it lives as long as the button's connection does. The
  // labels are read after it returns, since it may have changed them.
  QPushButton* button = NewButton(name, text, [this, click = std::move(click)] {
    click();
    ShowLabels();
  });
  button->setMinimumWidth(kButtonWidth);
  return button;
}

void TActDlgWindow::ShowLabels() {
  current_table_->setText(FromForm(editor_.current_table_label));
  usage_->setText(FromForm(editor_.usage_label));
}

// Every showing first says which table is current, or that there is none yet; the notice
// waits until the window is on screen, so that it stands over it.
void TActDlgWindow::showEvent(QShowEvent* event) {
  EditorWindow::showEvent(event);
  if (event->spontaneous()) return;  // shown again by the window manager, not opened
  // The queued call runs from the event loop, after this function has returned. Because this
  // window is the context object, Qt drops the call if the window is destroyed first. FormShow may
  // change the label texts, so they are copied again after it.
  QMetaObject::invokeMethod(
      this,
      [this] {
        editor_.FormShow();
        ShowLabels();
      },
      Qt::QueuedConnection);
}

}  // namespace fw::qt
