/*
 * Shows the edit history as a list with three buttons and keeps it in step with the history.
 * EditListModel holds no copy and reads rows from the history on demand; HistoryView listens for
 * applied changes and answers each with a model reset, a new current row and fresh button states.
 * Clicks and Enter go to the history only after MayChange agrees, and the display follows from the
 * notification, not from the click.
 */
#include "history/windows/history_view.h"

#include <QBrush>
#include <QDateTime>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPalette>
#include <QVBoxLayout>
#include <chrono>

#include "core/windows/enter_acts.h"
#include "core/windows/pane_button.h"
#include "core/windows/qt_text.h"

namespace fw::qt {
namespace {

QString TimeOf(EditTime time) {
  const auto ms = std::chrono::duration_cast<std::chrono::milliseconds>(time.time_since_epoch());
  return QDateTime::fromMSecsSinceEpoch(ms.count()).toString(QStringLiteral("HH:mm:ss"));
}

}  // namespace

int EditListModel::rowCount(const QModelIndex& parent) const {
  // A flat list: rows have no children, so any valid parent has none.
  return parent.isValid() ? 0 : static_cast<int>(history_.Count());
}

QVariant EditListModel::data(const QModelIndex& index, int role) const {
  if (!index.isValid() || index.row() >= rowCount()) return {};
  const auto row = static_cast<std::size_t>(index.row());
  const Edit& edit = history_.Row(row);
  const bool done = history_.RowDone(row);
  switch (role) {
    case Qt::DisplayRole:
    case Qt::AccessibleTextRole: {
      const QString name = FromBytes(edit.name);
      // The state is put into words for display and for screen readers alike, so it does not
      // depend on the grey colour.
      return done ? name : tr("%1 (undone)").arg(name);
    }
    case Qt::ToolTipRole:
      return tr("Done at %1").arg(TimeOf(edit.time));
    case Qt::ForegroundRole:
      // An empty value leaves the view its usual text colour.
      return done ? QVariant() : QVariant(QPalette().brush(QPalette::Disabled, QPalette::Text));
    default:
      return {};
  }
}

HistoryView::HistoryView(EditHistory& history, QWidget* parent)
    : QWidget(parent),
      history_(history),
      model_(new EditListModel(history, this)),
      list_(new QListView(this)),
      undo_(PaneButton(this, "UndoBtn", tr("U&ndo"), tr("Take back the last edit (Ctrl+Z)"))),
      redo_(PaneButton(this, "RedoBtn", tr("R&edo"),
                       tr("Do the last edit taken back again (Ctrl+Shift+Z)"))),
      undo_to_(PaneButton(this, "UndoToHereBtn", tr("Undo t&o here"),
                          tr("Take back the selected edit and every edit after it"))) {
  setObjectName(QStringLiteral("HistoryView"));
  setAccessibleName(tr("History"));
  list_->setObjectName(QStringLiteral("EditList"));
  list_->setAccessibleName(tr("Edits"));
  list_->setModel(model_);
  // The pane's keyboard goes to its list, as the other panes' goes to their first control.
  setFocusProxy(list_);
  // Lets the view measure one row for all, which holds because wrapping is off and long names are
  // cut with an ellipsis.
  list_->setUniformItemSizes(true);
  list_->setWordWrap(false);
  list_->setTextElideMode(Qt::ElideRight);
  // Enter on an edit undoes to it, as its button does.
  list_->installEventFilter(new EnterActs(this, [this] { UndoToSelected(); }));

  auto* buttons = new QHBoxLayout;
  buttons->addWidget(undo_);
  buttons->addWidget(redo_);
  buttons->addWidget(undo_to_);
  buttons->addStretch();
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(buttons);

  connect(undo_, &QPushButton::clicked, this, [this] {
    // Asked at the moment of the click, since `may_change` can be set after construction; the
    // button's enabled state does not reflect it.
    if (MayChange()) history_.Undo();
  });
  connect(redo_, &QPushButton::clicked, this, [this] {
    if (MayChange()) history_.Redo();
  });
  connect(undo_to_, &QPushButton::clicked, this, [this] { UndoToSelected(); });
  // Must follow setModel, which gives the list a new selection model; a connection made earlier
  // would not hear this one.
  connect(list_->selectionModel(), &QItemSelectionModel::currentChanged, this,
          [this] { UpdateButtons(); });
  // Last, because a notification runs Update, which needs the model, the list and the buttons.
  history_.AddListener(*this);
  Update();
}

// The history keeps calling its listeners, so a view that is going away must leave first.
HistoryView::~HistoryView() { history_.RemoveListener(*this); }

QString HistoryView::Badge() const {
  return history_.DoneCount() == 0 ? QString() : QString::number(history_.DoneCount());
}

int HistoryView::SelectedRow() const {
  const QModelIndex current = list_->currentIndex();
  return current.isValid() ? current.row() : -1;
}

void HistoryView::UndoToSelected() {
  const int row = SelectedRow();
  if (row < 0 || !MayChange()) return;
  history_.UndoTo(static_cast<std::size_t>(row));
}

// The newest edit that is done stays the current row, so Enter and the buttons act on it.
void HistoryView::Update() {
  // The reset also clears the current row, so the row is chosen after it.
  model_->Reset();
  if (history_.DoneCount() > 0) {
    // Undone edits are listed above the done ones: with two undone, rows 0 and 1 are those and row
    // 2 is the newest done.
    list_->setCurrentIndex(model_->index(static_cast<int>(history_.UndoneCount()), 0));
  }
  // Called directly, since a reset clears the current row without a signal.
  UpdateButtons();
}

void HistoryView::UpdateButtons() {
  undo_->setEnabled(history_.CanUndo());
  redo_->setEnabled(history_.CanRedo());
  const int row = SelectedRow();
  // The row is tested first because -1 would become a huge index in the cast.
  undo_to_->setEnabled(row >= 0 && history_.RowDone(static_cast<std::size_t>(row)));
}

}  // namespace fw::qt
