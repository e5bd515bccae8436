#pragma once

#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <optional>

#include "core/windows/workbench_pane.h"
#include "interpreter/coverage_report.h"

namespace fw::qt {

// The Coverage pane: what the kept transcripts reached at the last Run all, as the summary line
// (CoverageSummary) and the list of what they never did (CoverageList), each row opening its
// record on Enter or a double-click. Run all (CoverageRunBtn) asks the transcripts pane to run.
// The report stays as measured until the next run: an edit does not measure anew.
class CoveragePane final : public QWidget, public WorkbenchPane {
  Q_OBJECT

 public:
  explicit CoveragePane(QWidget* parent = nullptr);

  QWidget& Widget() override { return *this; }
  QString Title() const override { return tr("Co&verage"); }
  // The share of entries run, once measured: "88 %".
  QString Badge() const override;
  // The report comes from the transcripts, not from the project.
  void Refresh(const Project&) override {}
  using WorkbenchPane::Refresh;

  // Shows a new report; nothing measured when empty.
  void SetReport(std::optional<CoverageReport> report);
  const std::optional<CoverageReport>& Report() const { return report_; }
  QLabel& Summary() { return *summary_; }
  QListWidget& List() { return *list_; }

 Q_SIGNALS:
  void RunAllRequested();

 private:
  void OpenRow(int row);

  QPushButton* run_;
  QLabel* summary_;
  QListWidget* list_;
  std::optional<CoverageReport> report_;
};

}  // namespace fw::qt
