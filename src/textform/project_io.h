#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "database/project.h"
#include "textform/project_text.h"

namespace fw {

// A project read for its text: the files it has, and what the loaders reported (damaged files,
// warnings). What loaded before a failure is kept, as the loaders keep it.
struct LoadedProject {
  explicit LoadedProject(const std::filesystem::path& dir) : project(dir, Access::kReadOnly) {}
  Project project;
  FileSet files{};
  std::vector<std::string> reports;
  bool damaged = false;
};

// Parses one file's bytes into its collection as the loaders do; warnings go to `reports`.
Status ParseProjectFile(Project& project, ProjectFile file, std::string_view bytes,
                        std::vector<std::string>& reports);

// Loads every project file of a folder, writing nothing there.
void LoadFolder(LoadedProject& loaded);

// The project file a file's name ends with, as in git's copies (".../1a2b3c_Project.Tab"); the
// vocabulary's backup and emergency copies count as vocabulary files.
std::optional<ProjectFile> ProjectFileNamed(std::string_view name);

// Loads one file of the given kind from any path; its words cannot be named, since the
// vocabulary is another file.
void LoadOneFile(LoadedProject& loaded, const std::filesystem::path& path, ProjectFile file);

// Writes the files of `files` into the project's folder, each atomically, creating the folder.
// Existing project files are refused unless `force`; then each is first kept as <name>.bak (or
// .bak.1, .bak.2, ...), and one the text has no section for is moved there. Answers a line per
// kept file.
std::expected<std::vector<std::string>, Error> WriteProjectFiles(Project& project,
                                                                 const FileSet& files, bool force);

}  // namespace fw
