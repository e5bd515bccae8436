#pragma once

#include <array>

#include "core/error.h"
#include "database/project.h"

namespace fw::web {

// The project files a released page carries, in the order the desktop program's start-up reads
// them.
inline constexpr std::array kPageFiles = {
    ProjectFile::kSettings, ProjectFile::kVocabulary, ProjectFile::kLocations,
    ProjectFile::kMessages, ProjectFile::kObjects,    ProjectFile::kIntMessages,
    ProjectFile::kTables,
};

// Reads a project for a released page, which nobody can repair: any load that fails or warns,
// or a game that cannot start, is an error, the loader's own text. Writes nothing.
Status LoadForPage(Project& project);

}  // namespace fw::web
