#pragma once

#include <QAbstractListModel>
#include <QListView>
#include <QPushButton>
#include <QWidget>
#include <functional>

#include "core/windows/workbench_pane.h"
#include "history/edit_history.h"

namespace fw::qt {

// The session's edits as the History pane lists them, newest first; an undone edit is said so.
class EditListModel final : public QAbstractListModel {
 public:
  explicit EditListModel(const EditHistory& history, QObject* parent = nullptr)
      : QAbstractListModel(parent), history_(history) {}
  int rowCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  // The history changed: the list is read again, which costs nothing until rows are drawn.
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  const EditHistory& history_;
};

// The workbench's History pane: every edit of the session, newest first, with Undo, Redo and
// "Undo to here". It changes the project only through the history, and only while `may_change`
// allows it (no editor window is open on the records).
class HistoryView final : public QWidget, public WorkbenchPane, public HistoryListener {
  Q_OBJECT

 public:
  explicit HistoryView(EditHistory& history, QWidget* parent = nullptr);
  ~HistoryView() override;

  QWidget& Widget() override { return *this; }
  QString Title() const override { return tr("Histor&y"); }
  // How many edits are done.
  QString Badge() const override;
  // Its badge must stay true while another pane is shown.
  PaneReading Reading() const override { return PaneReading::kWhileHidden; }
  void Refresh(const Project&) override { Update(); }
  using WorkbenchPane::Refresh;

  void ChangesApplied(const AppliedChange&) override { Update(); }

  std::function<bool()> may_change;

  QListView& List() { return *list_; }
  void UndoToSelected();

 private:
  void Update();
  void UpdateButtons();
  bool MayChange() const { return !may_change || may_change(); }
  int SelectedRow() const;

  EditHistory& history_;
  EditListModel* model_;
  QListView* list_;
  QPushButton* undo_;
  QPushButton* redo_;
  QPushButton* undo_to_;
};

}  // namespace fw::qt
