#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/expected.h"
#include "database/project.h"

namespace fw {

// Which project files a text holds, by ProjectFile. A file that a project does not have is left
// out of its text, and a text without a file's section writes no such file.
using FileSet = std::array<bool, kProjectFileCount>;

// The sections in the order the text gives them, and their headings.
struct Section {
  ProjectFile file;
  std::string_view heading;
};
inline constexpr std::array<Section, kProjectFileCount> kSections = {{
    {ProjectFile::kSettings, "settings"},
    {ProjectFile::kVocabulary, "vocabulary"},
    {ProjectFile::kMessages, "messages"},
    {ProjectFile::kIntMessages, "internal messages"},
    {ProjectFile::kLocations, "locations"},
    {ProjectFile::kObjects, "objects"},
    {ProjectFile::kTables, "tables"},
}};

inline bool Has(const FileSet& files, ProjectFile file) {
  return files[static_cast<std::size_t>(file)];
}

// The project as UTF-8 text, the sections of `files` only.
std::string WriteProjectText(const Project& project, const FileSet& files);

struct TextError {
  std::size_t line = 0;  // from 1
  std::string message;
};

// Reads a whole text into an empty project, checking all of it: answers the sections it held, or
// every error found, in line order (the project then holds nothing of use).
std::expected<FileSet, std::vector<TextError>> ReadProjectText(std::string_view text,
                                                               Project& into);

}  // namespace fw
