#pragma once

// A listener to the presenters' named edits, as the history is: at each edit it takes what
// changed from a ChangeTracker, with the project's files before and after the edit, and then
// checks that every edit is undone and done again byte for byte.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <utility>
#include <vector>

#include "database/change_apply.h"
#include "database/change_tracker.h"
#include "database/edit_sink.h"
#include "database/project.h"

namespace fw::testing {

using ProjectBytes = std::array<std::string, 7>;

inline ProjectBytes FileBytes(const Project& p) {
  return {SerializeSettings(p.settings), p.messages.Serialize(),  p.int_messages.Serialize(),
          p.vocabulary.Serialize(),      p.locations.Serialize(), p.objects.Serialize(),
          p.tables.Serialize()};
}

class EditRecorder : public EditSink {
 public:
  struct Edit {
    std::string name;
    ChangeSet changes;
    ProjectBytes before;
    ProjectBytes after;
  };

  explicit EditRecorder(Project& project) : project_(project), tracker_(project) { Start(); }

  // The project as it stands is where the edits start.
  void Start() {
    tracker_.Reset(project_);
    files_ = FileBytes(project_);
    edits.clear();
  }

  void EditDone(std::string name) override {
    Edit edit{std::move(name), tracker_.TakeChanges(project_), files_, FileBytes(project_)};
    files_ = edit.after;
    edits.push_back(std::move(edit));
  }

  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const Edit& edit : edits) names.push_back(edit.name);
    return names;
  }

  // Nothing changed in the files since the last edit was told, each edit changed them, and
  // undoing the edits, newest first, gives the files of before each, doing them again those of
  // after.
  void ExpectEachUndoneAndRedone() {
    EXPECT_EQ(FileBytes(project_), files_) << "a change that no edit told";
    for (auto edit = edits.rbegin(); edit != edits.rend(); ++edit) {
      SCOPED_TRACE(edit->name);
      EXPECT_NE(edit->before, edit->after) << "an edit that changed nothing";
      ApplyChanges(project_, Reversed(edit->changes));
      EXPECT_EQ(FileBytes(project_), edit->before);
    }
    for (const Edit& edit : edits) {
      SCOPED_TRACE(edit.name);
      ApplyChanges(project_, edit.changes);
      EXPECT_EQ(FileBytes(project_), edit.after);
    }
  }

  std::vector<Edit> edits;

 private:
  Project& project_;
  ChangeTracker tracker_;
  ProjectBytes files_;
};

}  // namespace fw::testing
