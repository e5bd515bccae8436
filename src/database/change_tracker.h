#pragma once

#include "database/change_set.h"
#include "database/project.h"

namespace fw {

// Finds what the last edit changed by comparing the project with a copy of it as it stood after
// the edit before. Whatever way a handler changed a list, the change is found, record by record;
// the copy then takes just the changed records. An object's place during play is no part of it.
class ChangeTracker {
 public:
  explicit ChangeTracker(const Project& project) { Reset(project); }

  // The project as it stands now is the starting point (after a load or a recovery).
  void Reset(const Project& project);
  // What changed since the last call, or since Reset; the copy is then up to date.
  ChangeSet TakeChanges(const Project& project);
  // The project was changed by these changes (an undo or a redo); the copy follows.
  void Follow(const ChangeSet& changes);

 private:
  Project copy_{".", Access::kReadOnly};  // only its lists are used
};

}  // namespace fw
