/*
 * Builds the pane's button, summary and list, fills them from a report handed in, and opens the
 * record behind a chosen row. The button measures nothing itself: it emits RunAllRequested, and a
 * result is shown when SetReport is called. The list's rows stand in the order of the report's
 * gaps, and OpenRow relies on that to find a row's target.
 */
#include "interpreter/windows/coverage_pane.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QVBoxLayout>

#include "core/windows/enter_acts.h"
#include "core/windows/qt_text.h"
#include "core/windows/widget_names.h"

namespace fw::qt {
CoveragePane::CoveragePane(QWidget* parent)
    : QWidget(parent),
      run_(new QPushButton(tr("&Run all"), this)),
      summary_(new QLabel(this)),
      list_(new QListWidget(this)) {
  setObjectName(QStringLiteral("CoveragePane"));
  setAccessibleName(tr("Coverage"));
  SetNames(run_, "CoverageRunBtn");
  run_->setToolTip(tr("Replay every transcript and measure what they reach"));
  run_->setAccessibleDescription(run_->toolTip());
  SetNames(summary_, "CoverageSummary");
  summary_->setTextInteractionFlags(Qt::TextSelectableByMouse);
  SetNames(list_, "CoverageList");
  list_->setAccessibleName(tr("Never reached"));
  list_->setUniformItemSizes(true);
  list_->setToolTip(tr("What no transcript reaches; Enter or a double-click opens the record"));
  list_->setAccessibleDescription(list_->toolTip());
  setFocusProxy(list_);
  auto* top = new QHBoxLayout;
  top->addWidget(run_);
  top->addWidget(summary_, 1);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(list_);
  connect(run_, &QPushButton::clicked, this, &CoveragePane::RunAllRequested);
  connect(list_, &QListWidget::itemActivated, this,
          [this](QListWidgetItem* item) { OpenRow(list_->row(item)); });
  list_->installEventFilter(new EnterActs(this, [this] { OpenRow(list_->currentRow()); }));
  // Shows the state before any run; the summary and the list must exist by now.
  SetReport(std::nullopt);
}

QString CoveragePane::Badge() const {
  if (!report_) return {};
  const CoverageCount& entries = report_->entries;
  // The division rounds down, so 199 of 200 gives 99 and not 100. With no entries the share is
  // 100, which also avoids dividing by zero.
  const std::size_t share = entries.total == 0 ? 100 : entries.reached * 100 / entries.total;
  return QStringLiteral("%1 %").arg(share);
}

void CoveragePane::SetReport(std::optional<CoverageReport> report) {
  report_ = std::move(report);
  // Cleared before the test below, so an empty report also removes the old rows.
  list_->clear();
  if (!report_) {
    summary_->setText(tr("Run all to measure what the transcripts reach."));
    return;
  }
  summary_->setText(FromBytes(CoverageSummaryLine(*report_) + "; " + ObjectsTakenLine(*report_)));
  // Painting is held back while the rows go in, so a long list is drawn once.
  list_->setUpdatesEnabled(false);
  for (const CoverageGap& gap : report_->gaps) list_->addItem(FromBytes(gap.text));
  list_->setUpdatesEnabled(true);
  if (list_->count() > 0) list_->setCurrentRow(0);
}

void CoveragePane::OpenRow(int row) {
  // The list gives row -1 when it has no current row; that and a missing report open nothing.
  if (!report_ || row < 0 || static_cast<std::size_t>(row) >= report_->gaps.size()) return;
  Open(report_->gaps[static_cast<std::size_t>(row)].target);
}

}  // namespace fw::qt
