#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "core/scratch_dir.h"
#include "textform/project_io.h"
#include "textform/project_text.h"

namespace fw::testing {

inline constexpr FileSet kAllFiles = {true, true, true, true, true, true, true};

// Exports the project in `dir` as the export program does, failing the test on a damaged file.
inline std::string ExportFolder(const std::filesystem::path& dir) {
  LoadedProject loaded(dir);
  LoadFolder(loaded);
  EXPECT_FALSE(loaded.damaged) << (loaded.reports.empty() ? "" : loaded.reports.front());
  return WriteProjectText(loaded.project, loaded.files);
}

// The errors of a text as "line: message", one per error.
inline std::vector<std::string> ErrorsOf(std::string_view text) {
  Project p(".", Access::kReadOnly);
  const auto read = ReadProjectText(text, p);
  std::vector<std::string> lines;
  if (read) return lines;
  for (const TextError& e : read.error())
    lines.push_back(std::to_string(e.line) + ": " + e.message);
  return lines;
}

// Imports a text into `dir` and answers the text exported from what was written there.
inline std::string ImportAndExportAgain(std::string_view text, const std::filesystem::path& dir) {
  Project p(dir);
  const auto files = ReadProjectText(text, p);
  EXPECT_TRUE(files) << (files ? "" : files.error().front().message);
  if (!files) return {};
  const auto written = WriteProjectFiles(p, *files, false);
  EXPECT_TRUE(written) << (written ? "" : written.error().text);
  return ExportFolder(dir);
}

}  // namespace fw::testing
