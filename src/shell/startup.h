#pragma once

#include <array>

#include "core/prompter.h"
#include "database/project.h"
#include "shell/trace_log.h"

namespace fw {

// The collections are loaded in the order their windows are created, and saved in the reverse
// order of their destruction. The vocabulary is never saved here: only its editor saves it.
inline constexpr std::array<ProjectFile, 7> kStartUpLoadOrder = {
    ProjectFile::kSettings, ProjectFile::kVocabulary, ProjectFile::kLocations,
    ProjectFile::kMessages, ProjectFile::kObjects,    ProjectFile::kIntMessages,
    ProjectFile::kTables};
inline constexpr std::array<ProjectFile, 6> kShutdownSaveOrder = {
    ProjectFile::kTables,   ProjectFile::kIntMessages, ProjectFile::kObjects,
    ProjectFile::kMessages, ProjectFile::kLocations,   ProjectFile::kSettings};

// Clears away what killed saves left behind, then loads every collection; a failure is shown
// through the general error report and the next one is loaded all the same. Tracing comes on where
// the debug window is created, after the internal messages and before the action tables.
void LoadProject(Project& project, Prompter& prompter, TraceLog& trace);

// Writes the six files, whether or not anything changed; a failure is shown the same way and
// the next file is written all the same.
void SaveProject(Project& project, Prompter& prompter);

}  // namespace fw
