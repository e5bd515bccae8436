#include "history/edit_history.h"

#include <algorithm>
#include <utility>

#include "database/change_apply.h"

namespace fw {
namespace {

bool ChangesWords(const Edit& edit) { return !edit.changes.words.empty(); }

}  // namespace

EditHistory::EditHistory(Project& project, Clock clock)
    : project_(project), clock_(std::move(clock)), tracker_(project) {}

void EditHistory::AddListener(HistoryListener& listener) { listeners_.push_back(&listener); }

void EditHistory::RemoveListener(HistoryListener& listener) { std::erase(listeners_, &listener); }

void EditHistory::EditDone(std::string name) {
  ChangeSet changes = tracker_.TakeChanges(project_);
  // Choosing another current table alone changes no file: it is no edit to undo.
  if (!ChangesAnyFile(changes)) return;
  ReplayEdit({std::move(name), clock_(), std::move(changes)}, [](const ChangeSet&) {});
  Tell(Step::kEdit, edits_.back(), edits_.back().time, edits_.back().changes);
}

bool EditHistory::Undo() {
  return ReplayUndo([this](const ChangeSet& changes) {
    ApplyChanges(project_, changes);
    tracker_.Follow(changes);
    Tell(Step::kUndo, edits_[done_], clock_(), changes);
  });
}

bool EditHistory::Redo() {
  return ReplayRedo([this](const ChangeSet& changes) {
    ApplyChanges(project_, changes);
    tracker_.Follow(changes);
    Tell(Step::kRedo, edits_[done_ - 1], clock_(), changes);
  });
}

void EditHistory::ReplayEdit(Edit edit, const Apply& apply) {
  apply(edit.changes);  // an edit from the editors is in the project already
  DropRedoable();
  edits_.push_back(std::move(edit));
  ++done_;
}

// The count moves first, so that whoever hears of the step finds the history as it leaves it.
// Reversing a change set moves its records, it copies none: an undo of a large edit costs what
// applying it costs.
bool EditHistory::ReplayUndo(const Apply& apply) {
  if (!CanUndo()) return false;
  Edit& edit = edits_[--done_];
  edit.changes = Reversed(std::move(edit.changes));
  apply(edit.changes);
  edit.changes = Reversed(std::move(edit.changes));
  return true;
}

bool EditHistory::ReplayRedo(const Apply& apply) {
  if (!CanRedo()) return false;
  apply(edits_[done_++].changes);
  return true;
}

void EditHistory::UndoTo(std::size_t row) {
  if (row >= Count() || !RowDone(row)) return;
  const std::size_t keep = Count() - 1 - row;
  while (done_ > keep) Undo();
}

bool EditHistory::VocabularyDiffersFromFile() const {
  if (!vocabulary_file_at_) return true;
  const auto [from, to] = std::minmax(*vocabulary_file_at_, done_);
  return std::any_of(edits_.begin() + static_cast<std::ptrdiff_t>(from),
                     edits_.begin() + static_cast<std::ptrdiff_t>(to), ChangesWords);
}

void EditHistory::Clear() {
  edits_.clear();
  done_ = 0;
  vocabulary_file_at_ = 0;
  tracker_.Reset(project_);
}

// The vocabulary file may hold a state that only the dropped edits lead to; then no later state
// is the file's until it is written again.
void EditHistory::DropRedoable() {
  if (vocabulary_file_at_ && *vocabulary_file_at_ > done_) {
    const bool words_dropped = std::any_of(
        edits_.begin() + static_cast<std::ptrdiff_t>(done_),
        edits_.begin() + static_cast<std::ptrdiff_t>(*vocabulary_file_at_), ChangesWords);
    vocabulary_file_at_ = words_dropped ? std::nullopt : std::optional<std::size_t>(done_);
  }
  edits_.resize(done_);
}

void EditHistory::Tell(Step step, const Edit& edit, EditTime time, const ChangeSet& changes) const {
  const AppliedChange change{step, edit.name, time, changes};
  for (HistoryListener* listener : listeners_) listener->ChangesApplied(change);
}

}  // namespace fw
