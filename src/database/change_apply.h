#pragma once

#include "database/change_set.h"
#include "database/project.h"

namespace fw {

// Does what the change set says: the lists of the project must be as they were before it (an
// edit's change done again, or a reversed one undone).
void ApplyChanges(Project& project, const ChangeSet& changes);

// Whether the change set changes what this project file would hold.
bool ChangesFile(const ChangeSet& changes, ProjectFile file);
// Whether it changes any project file at all.
bool ChangesAnyFile(const ChangeSet& changes);

}  // namespace fw
