#pragma once

#include <QListView>
#include <QString>
#include <functional>
#include <vector>

#include "analysis/finding.h"
#include "analysis/open_target.h"
#include "analysis/problem_list.h"
#include "database/project.h"

namespace fw::qt {

class RowsModel;

// The Problems pane (ProblemsView): the project check's findings and the ones the editors
// reported, errors first. Enter or a double-click opens the record a finding is about.
class ProblemsPane final : public QListView {
  Q_OBJECT

 public:
  explicit ProblemsPane(QWidget* parent = nullptr);

  void Refresh(const Project& project, const std::vector<Finding>& reported);
  // "Problems (2 errors, 1 warning, 0 notes)", for the pane's tab.
  QString Title() const;
  const ProblemList& Problems() const { return problems_; }

  std::function<void(const OpenTarget&)> on_open;

 protected:
  void keyPressEvent(QKeyEvent* event) override;

 private:
  void Open(int row);

  RowsModel* model_;
  ProblemList problems_;
};

}  // namespace fw::qt
