#pragma once

#include <filesystem>
#include <optional>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "core/file_layer.h"
#include "database/kept_files.h"
#include "history/edit_history.h"

namespace fw {

// Where a project's journal may be: in the project's folder, or, where that folder takes no new
// file, in the user's state folder under a name made from the project folder's canonical path,
// so that each project has its own.
struct JournalPlaces {
  std::filesystem::path in_project;  // <project>/.fablewright.journal
  std::filesystem::path in_state;    // <state>/fablewright/<folder name>-<digest>.journal
};

JournalPlaces PlacesFor(const std::filesystem::path& project_dir,
                        const std::filesystem::path& state_folder);

// $XDG_STATE_HOME when it is an absolute path, else $HOME/.local/state; empty when neither.
std::filesystem::path StateFolderFrom(const char* xdg_state_home, const char* home);
// The same from this process's environment.
std::filesystem::path UserStateFolder();

// The journals there are, in the project's folder first.
std::vector<std::filesystem::path> JournalsAt(const JournalPlaces& places);

// Renames a journal to `<name>.<YYYY-MM-DD-HHMM>` (local time of `when`, the session's start
// where it is known), or with `-2`, `-3` ... where that is taken; answers the new name. Nothing
// is removed.
std::expected<std::filesystem::path, Error> SetJournalAside(FileLayer& files,
                                                            const std::filesystem::path& path,
                                                            EditTime when);

}  // namespace fw
