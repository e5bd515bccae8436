#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "core/prompter.h"
#include "database/project.h"

namespace fw {

// How the author picks a folder: the system's folder chooser, or a test's script.
class FolderChooser {
 public:
  virtual ~FolderChooser() = default;
  // The folder chosen, starting at `start`; none when the author cancels.
  virtual std::optional<std::filesystem::path> ChooseFolder(const std::string& caption,
                                                            const std::filesystem::path& start) = 0;
};

// Told once at start-up when the project's folder can take no save at all (the project still
// opens); answers whether it was told.
bool WarnIfFolderTakesNoSave(const Project& project, Prompter& prompter);

// After the shutdown's saves: while a project file's last save failed, offers to save the whole
// project into another folder, until it is saved there or the author, asked twice, lets the
// changes go.
void OfferToSaveElsewhere(Project& project, Prompter& prompter, FolderChooser& chooser);

// The shutdown's saves: every file written in the project's folder, each failure reported, then
// the offer above. A folder that takes no save at all is not tried file by file: the offer comes
// at once, in one box.
void SaveAtShutdown(Project& project, Prompter& prompter, FolderChooser& chooser);

}  // namespace fw
