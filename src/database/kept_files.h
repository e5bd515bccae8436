#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace fw {

// The journal of the edit history, kept beside the project's files.
inline constexpr std::string_view kJournalFileName = ".fablewright.journal";
// The words the spelling takes as known besides the dictionary's and the vocabulary's, one a
// line, kept beside the project's files and written only when the author adds one.
inline constexpr std::string_view kProjectWordsFileName = "Project.Words.txt";

// What the program keeps in a project folder, by name: its files, their backups (the
// vocabulary's backup and emergency file, an import's `.bak`, `.bak.N`), the copies of damaged
// files, the lock, the journal, the word list, and the temporary files of saves under way. Answers
// what the file is to the project ("own Project.Msg", "backup Project.Msg.bak"), or none for a name
// the program never writes there.
std::optional<std::string> KeptFileRole(std::string_view name);

// Whether a folder holds a project: one of its files, its lock or its journal is there.
bool HoldsProject(const std::filesystem::path& dir);

// Why a program's output may not be written at `out`: it is a file the program keeps in a
// project folder (`project_dir`, the project the output is made from, or the folder of `out`
// when that holds a project), or it leads to one of that folder's files by another name (a link).
// The reason reads after "would overwrite the project's ": "own Project.Msg", "lock
// .fablewright.lock in /home/ann/Cave". None when `out` may be written.
std::optional<std::string> KeptFileAt(const std::filesystem::path& out,
                                      const std::filesystem::path& project_dir);

}  // namespace fw
