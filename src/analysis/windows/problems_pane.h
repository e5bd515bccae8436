#pragma once

#include <QLineEdit>
#include <QListView>
#include <QString>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "analysis/finding.h"
#include "analysis/problem_groups.h"
#include "analysis/problem_list.h"
#include "analysis/speller.h"
#include "analysis/windows/followed_pane.h"
#include "core/windows/latest_task.h"
#include "core/windows/workbench_pane.h"
#include "database/project.h"

namespace fw::qt {

class RowsModel;

// The Problems pane (ProblemsView): the project check's findings and the ones the editors
// reported, errors first, and the spelling's notes, under a heading for each kind with its count,
// and above them a filter (ProblemsFilter) that keeps the rows holding what is typed. Enter or a
// double-click opens the record a finding is about; its context menu (and Ctrl+D) adds a note's
// word to the project's words. Its tab shows the counts, so it is read at every refresh. The
// list and the filter sit in a frame that Widget() gives and that owns the pane, which is
// therefore made with new.
class ProblemsPane final : public QListView, public WorkbenchPane, public FollowedPane {
  Q_OBJECT

 public:
  static constexpr const char* kNoProblems = "No problems found";
  static constexpr const char* kNoneHolds = "No problem holds what is typed";

  explicit ProblemsPane(QWidget* parent = nullptr);

  QWidget& Widget() override { return *frame_; }
  QString Title() const override { return tr("&Problems"); }
  // How many findings there are: "3"
  QString Badge() const override;
  // "2 errors, 1 warning, 0 notes"
  QString BadgeHint() const override;
  PaneReading Reading() const override { return PaneReading::kWhileHidden; }
  // The check's findings and the reported ones, as they stand.
  void Refresh(const Project& project) override;
  using WorkbenchPane::Refresh;
  // Findings made elsewhere, shown as Refresh shows the ones it finds.
  void Show(const PaneViews& views) override;
  void Give(PaneViews& views) const override { views.problems = problems_; }
  const ProblemList& Problems() const { return *problems_; }
  QLineEdit& Filter() { return *filter_; }
  // The rows shown, headings among them.
  const ProblemRows& Shown() const { return *shown_; }

  // What the editors report that the check cannot see (an entry that did not compile), asked
  // for at every refresh.
  std::function<std::vector<Finding>()> reported;
  // The spelling's notes come with the check's when it is given; none without.
  Speller* speller = nullptr;
  // A word went into the project's words: the list is read again, by this or, when set, by
  // whoever refreshes the workbench.
  std::function<void()> on_words_changed;

 protected:
  void keyPressEvent(QKeyEvent* event) override;
  // An empty list says so.
  void paintEvent(QPaintEvent* event) override;
  // Down in the filter goes on into the list.
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The finding in `row` of the list, or none for a heading or no row.
  const Finding* FindingAt(int row) const;
  void Open(int row);
  void ApplyFilter();
  void FilterElsewhere(const std::string& query, bool narrower);
  void ShowRows();
  void ShowProblems(std::shared_ptr<const ProblemList> problems);
  // The word of the spelling note in the current row; empty for any other row.
  std::string_view CurrentWord() const;
  // "Add to the project's words" for that word.
  void AddCurrentWord();

  QWidget* frame_;
  QLineEdit* filter_;
  RowsModel* model_;
  QAction* add_word_;
  std::shared_ptr<const ProblemList> problems_ = std::make_shared<const ProblemList>();
  const Project* project_ = nullptr;  // the one read last
  const ProblemRows* shown_;          // the list's grouped rows, or filtered_
  ProblemRows filtered_;
  LatestTask<ProblemRows>* filtering_ = new LatestTask<ProblemRows>(this);
  std::string shown_for_;  // the query filtered_ answers, as typed; empty for all the rows
};

}  // namespace fw::qt
