#pragma once

#include <QTreeWidget>
#include <QWidget>

#include "analysis/text_counts.h"
#include "core/windows/workbench_pane.h"
#include "database/project.h"

namespace fw::qt {

// The Word counts pane: the words and characters the player can read, in all and per collection
// (TextCountsView), and how many records of each kind the project holds (RecordCountsView). It
// opens nothing.
class CountsPane final : public QWidget, public WorkbenchPane {
  Q_OBJECT

 public:
  explicit CountsPane(QWidget* parent = nullptr);

  QWidget& Widget() override { return *this; }
  QString Title() const override { return tr("&Counts"); }
  void Refresh(const Project& project) override;
  using WorkbenchPane::Refresh;
  const ProjectCounts& Counts() const { return counts_; }
  QTreeWidget& Texts() { return *texts_; }
  QTreeWidget& Records() { return *records_; }

 private:
  QTreeWidget* texts_;
  QTreeWidget* records_;
  ProjectCounts counts_;
};

}  // namespace fw::qt
