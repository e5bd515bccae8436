#pragma once

#include <chrono>
#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "database/change_set.h"
#include "database/change_tracker.h"
#include "database/edit_sink.h"
#include "database/project.h"

namespace fw {

using EditTime = std::chrono::system_clock::time_point;

// One named edit as the history keeps it.
struct Edit {
  std::string name;   // "Add word LAMP (Noun 20)"
  EditTime time;      // when it was done, for "the last at 14:32"
  ChangeSet changes;  // as the edit did it; undoing it applies them reversed
};

enum class Step { kEdit, kUndo, kRedo };

// What a listener hears after the history changed the project or recorded an edit.
struct AppliedChange {
  Step step;
  const std::string& name;   // of the edit done, undone or redone
  EditTime time;             // when this step was taken
  const ChangeSet& changes;  // what the project has just had done to it (reversed for an undo)
};

// A view that follows the project (the workbench's panes, an open listing, the journal).
class HistoryListener {
 public:
  virtual ~HistoryListener() = default;
  virtual void ChangesApplied(const AppliedChange& change) = 0;
};

// The session's edits, oldest first, and how many of them are done; the rest can be redone.
//
// The editors call EditDone(name) after each change they make; the history finds what changed
// and keeps it under that name. Undo and Redo change the project themselves. Every listener is
// told of each edit, undo and redo, in the order the listeners were added, before the call
// returns: add the journal first, so that a change is on the disk before any view shows it.
class EditHistory final : public EditSink {
 public:
  using Clock = std::function<EditTime()>;

  // The project as it stands is the starting point, and its files hold it.
  explicit EditHistory(Project& project, Clock clock = &std::chrono::system_clock::now);

  void AddListener(HistoryListener& listener);
  void RemoveListener(HistoryListener& listener);

  // Keeps what changed since the last edit as one edit. A change that changed nothing is no
  // edit; a new edit drops the edits that could have been redone.
  void EditDone(std::string name) override;

  bool CanUndo() const { return done_ > 0; }
  bool CanRedo() const { return done_ < edits_.size(); }
  // Each answers whether there was an edit to undo or redo.
  bool Undo();
  bool Redo();

  // The edits as the pane lists them, newest first: rows 0 to UndoneCount() - 1 are undone
  // (they can be redone), the rows after them are done.
  std::size_t Count() const { return edits_.size(); }
  std::size_t DoneCount() const { return done_; }
  std::size_t UndoneCount() const { return edits_.size() - done_; }
  const Edit& Row(std::size_t row) const { return edits_[edits_.size() - 1 - row]; }
  bool RowDone(std::size_t row) const { return row >= UndoneCount(); }
  // "Undo to here": undoes the edit of `row` and every newer one, one undo at a time, so each is
  // heard. A row that is undone already, or no row, changes nothing.
  void UndoTo(std::size_t row);

  // The same edits oldest first, for the journal.
  const std::vector<Edit>& Edits() const { return edits_; }

  // Whether the vocabulary in memory differs from its file. The vocabulary is written when its
  // editor is left, so this is what an undo or a redo elsewhere leaves for the shutdown to ask.
  bool VocabularyDiffersFromFile() const;
  // The vocabulary file was just written from memory.
  void VocabularyWritten() { vocabulary_file_at_ = done_; }

  // Forgets every edit: the project as it stands is the starting point, and its files hold it.
  void Clear();

  // A recovery replays a journal's steps through these: each step as the history takes it, the
  // change put to the project through `apply` (which may leave out what a file holds already),
  // telling no listener. Resync() when done, so that the next edit is found against the project
  // as the replay left it.
  using Apply = std::function<void(const ChangeSet&)>;
  void ReplayEdit(Edit edit, const Apply& apply);
  bool ReplayUndo(const Apply& apply);
  bool ReplayRedo(const Apply& apply);
  void Resync() { tracker_.Reset(project_); }

 private:
  void DropRedoable();
  void Tell(Step step, const Edit& edit, EditTime time, const ChangeSet& changes) const;

  Project& project_;
  Clock clock_;
  ChangeTracker tracker_;
  std::vector<Edit> edits_;
  std::size_t done_ = 0;
  // The number of edits done when memory last held what the vocabulary file holds.
  std::optional<std::size_t> vocabulary_file_at_ = 0;
  std::vector<HistoryListener*> listeners_;
};

}  // namespace fw
