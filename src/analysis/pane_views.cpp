#include "analysis/pane_views.h"

#include <utility>

#include "database/change_apply.h"

namespace fw {
namespace {

// The map reads the rooms, the words that label their exits and the start it is laid out from.
// The map shows the rooms, the exits' words, the start and, in a room's hover text, the
// objects that start there.
bool ChangesMap(const ChangeSet& changes) {
  return !changes.locations.empty() || !changes.words.empty() || !changes.objects.empty() ||
         changes.settings.has_value();
}

}  // namespace

FollowedViews::FollowedViews(Project replica, PaneViews made)
    : replica_(std::move(replica)), views_(std::move(made)) {}

void FollowedViews::Adopt(PaneViews made) {
  if (made.index) views_.index = std::move(made.index);
  if (made.problems) views_.problems = std::move(made.problems);
  if (made.map) views_.map = std::move(made.map);
}

void FollowedViews::Follow(ChangeSet changes) {
  // The index is updated from the project just after each edit, so an edit not yet indexed is
  // indexed before the next one is done.
  if (unindexed_) UpdateIndex();
  ApplyChanges(replica_, changes);
  map_behind_ = map_behind_ || ChangesMap(changes);
  problems_behind_ = true;  // the findings the editors report may have changed too
  unindexed_ = std::move(changes);
}

void FollowedViews::UpdateIndex() {
  if (!views_.index) {
    views_.index = std::make_shared<const ProjectSearch>(replica_);
  } else if (unindexed_) {
    views_.index =
        std::make_shared<const ProjectSearch>(views_.index->Updated(replica_, *unindexed_));
  }
  unindexed_.reset();
}

void FollowedViews::UpdateProblems(const ProblemInputs& inputs) {
  const std::vector<Finding>& reported = inputs.reported;
  // What the editors report changes without an edit (an entry that did not compile).
  std::vector<std::string> lines;
  for (const Finding& finding : reported) lines.push_back(FindingLine(finding));
  if (lines != reported_lines_) {
    reported_lines_ = std::move(lines);
    problems_behind_ = true;
  }
  if (views_.problems && !problems_behind_) return;
  views_.problems =
      std::make_shared<const ProblemList>(BuildProblemList(replica_, reported, inputs.speller));
  problems_behind_ = false;
}

void FollowedViews::UpdateMap() {
  if (views_.map && !map_behind_) return;
  views_.map = std::make_shared<const LaidOutMap>(BuildWorldMap(replica_, true));
  map_behind_ = false;
}

bool FollowedViews::Behind() const {
  return !views_.index || !views_.problems || !views_.map || unindexed_ || problems_behind_ ||
         map_behind_;
}

}  // namespace fw
