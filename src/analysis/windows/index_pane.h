#pragma once

#include <QLineEdit>
#include <QListView>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/project_search.h"
#include "analysis/windows/followed_pane.h"
#include "core/windows/workbench_pane.h"
#include "database/project.h"
#include "database/record_marks.h"

namespace fw::qt {

class RowsModel;

// The Index pane: every record of the project in one list (IndexView) and the filter over it
// (IndexFilter). Enter in either, or a double-click, opens the chosen record.
class IndexPane final : public QWidget, public WorkbenchPane, public FollowedPane {
  Q_OBJECT

 public:
  explicit IndexPane(QWidget* parent = nullptr);
  ~IndexPane() override;

  QWidget& Widget() override { return *this; }
  QString Title() const override { return tr("&Index"); }
  // Builds the index of the project anew and applies the filter as it stands.
  void Refresh(const Project& project) override;
  using WorkbenchPane::Refresh;
  // An index made elsewhere, shown as Refresh shows the one it makes.
  void Show(const PaneViews& views) override;
  void Give(PaneViews& views) const override { views.index = search_; }
  // Entries and locations to draw marked, with the marks' notes after their lines (the ones no
  // test game reached); none by default.
  void SetMarks(RecordMarks marks);
  QLineEdit& Filter() { return *filter_; }
  QListView& View() { return *view_; }
  int ShownCount() const { return static_cast<int>(shown_.size()); }

 private:
  void ShowSearch(std::shared_ptr<const ProjectSearch> search);
  void ApplyFilter();
  void Open(int shown_row);

  QLineEdit* filter_;
  QListView* view_;
  RowsModel* model_;
  std::shared_ptr<const ProjectSearch> search_;
  std::vector<std::uint32_t> shown_;
  std::string shown_for_;  // the query that shown_ answers, as searched
  RecordMarks marks_;
};

}  // namespace fw::qt
