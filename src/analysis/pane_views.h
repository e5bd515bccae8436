#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "analysis/finding.h"
#include "analysis/map_layout.h"
#include "analysis/problem_list.h"
#include "analysis/project_search.h"
#include "analysis/speller.h"
#include "database/change_set.h"
#include "database/project.h"

namespace fw {

// What the workbench's index, problems and map show, made from one state of the project. None of
// it changes once made, so it is handed from the thread that made it to the one that shows it.
struct PaneViews {
  std::shared_ptr<const ProjectSearch> index;
  std::shared_ptr<const ProblemList> problems;
  std::shared_ptr<const LaidOutMap> map;
};

// What the problems are made with besides the project: the findings the editors report, and
// the speller whose notes come with the check's (none without).
struct ProblemInputs {
  std::vector<Finding> reported;
  Speller* speller = nullptr;
};

// A replica of the project, kept in step by applying each edit's change set to it, and the views
// made from it. Each view is made again only from what the edits touched: the index row by row,
// the map only when rooms, words or the start changed; the check reads the whole replica.
class FollowedViews {
 public:
  // `made` are views of this same project, where they are at hand; the missing ones are made by
  // the Update calls.
  explicit FollowedViews(Project replica, PaneViews made = {});

  // Views of the replica as it was made, which the Update calls then need not make.
  void Adopt(PaneViews made);
  // Does an edit's changes to the replica; the views follow at the Update calls.
  void Follow(ChangeSet changes);
  // Each view brought up to date; apart, so that a caller may run them at the same time (they
  // only read the replica, and each writes its own view).
  void UpdateIndex();
  void UpdateProblems(const ProblemInputs& inputs);
  void UpdateMap();
  // Whether an Update call has something to do.
  bool Behind() const;

  const PaneViews& Views() const { return views_; }
  const Project& Replica() const { return replica_; }

 private:
  Project replica_;
  PaneViews views_;
  std::optional<ChangeSet> unindexed_;  // the last edit's changes, not yet in the index
  bool problems_behind_ = false;
  std::vector<std::string> reported_lines_;  // of the findings the problems were made with
  bool map_behind_ = false;
};

}  // namespace fw
