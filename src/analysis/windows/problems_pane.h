#pragma once

#include <QListView>
#include <QString>
#include <functional>
#include <vector>

#include "analysis/finding.h"
#include "analysis/problem_list.h"
#include "core/windows/workbench_pane.h"
#include "database/project.h"

namespace fw::qt {

class RowsModel;

// The Problems pane (ProblemsView): the project check's findings and the ones the editors
// reported, errors first. Enter or a double-click opens the record a finding is about. Its tab
// shows the counts, so it is read at every refresh.
class ProblemsPane final : public QListView, public WorkbenchPane {
  Q_OBJECT

 public:
  static constexpr const char* kNoProblems = "No problems found";

  explicit ProblemsPane(QWidget* parent = nullptr);

  QWidget& Widget() override { return *this; }
  QString Title() const override { return tr("&Problems"); }
  // How many findings there are: "3"
  QString Badge() const override;
  // "2 errors, 1 warning, 0 notes"
  QString BadgeHint() const override;
  PaneReading Reading() const override { return PaneReading::kWhileHidden; }
  // The check's findings and the reported ones, as they stand.
  void Refresh(const Project& project) override;
  using WorkbenchPane::Refresh;
  const ProblemList& Problems() const { return problems_; }

  // What the editors report that the check cannot see (an entry that did not compile), asked
  // for at every refresh.
  std::function<std::vector<Finding>()> reported;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // An empty list says so.
  void paintEvent(QPaintEvent* event) override;

 private:
  void Open(int row);

  RowsModel* model_;
  ProblemList problems_;
};

}  // namespace fw::qt
