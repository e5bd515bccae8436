#pragma once

#include <filesystem>
#include <string>

#include "core/error.h"
#include "core/expected.h"

namespace fw::release {

struct ReleaseOptions {
  // The page's title, as the browser shows it (UTF-8); the play window's caption by default.
  std::string title = "Project";
};

// The finished game of the project in `dir` as one self-contained web page (UTF-8 HTML): the
// interpreter as WebAssembly, the game's files, the page's script and style. Fails, with the
// loaders' error, when the project's files do not load or the game cannot start, and when this
// build has no web player. Never writes in `dir`.
std::expected<std::string, Error> MakeReleasePage(const std::filesystem::path& dir,
                                                  const ReleaseOptions& options = {});

// The page written to `out`, atomically; nothing is written when the page cannot be made or
// `out` is one of the project's own files.
Status WriteReleasePage(const std::filesystem::path& dir, const std::filesystem::path& out,
                        const ReleaseOptions& options = {});

}  // namespace fw::release
