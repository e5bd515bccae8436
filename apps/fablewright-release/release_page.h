#pragma once

#include <filesystem>
#include <string>

#include "core/error.h"
#include "core/expected.h"

namespace fw::release {

struct ReleaseOptions {
  // The page's title, as the browser shows it (UTF-8); the play window's caption by default.
  std::string title = "Project";
  // Who wrote the game and a line or two on what it is (UTF-8): shown on the page's opening card
  // and in its <meta> tags; none by default.
  std::string author;
  std::string blurb;
};

// The finished game of the project in `dir` as one self-contained web page (UTF-8 HTML): the
// interpreter as WebAssembly, the game's files, the page's script and style. Fails, with the
// loaders' error, when the project's files do not load or the game cannot start, and when this
// build has no web player. Never writes in `dir`.
std::expected<std::string, Error> MakeReleasePage(const std::filesystem::path& dir,
                                                  const ReleaseOptions& options = {});

// Refuses, with the reason, a page written over a file the program keeps in the project's
// folder `dir` or in another project's folder.
Status RefusedPageTarget(const std::filesystem::path& dir, const std::filesystem::path& out);

// The page written to `out`, atomically, or into it where it is a pipe or a device; nothing is
// written when the page cannot be made or RefusedPageTarget refuses `out`.
Status WriteReleasePage(const std::filesystem::path& dir, const std::filesystem::path& out,
                        const ReleaseOptions& options = {});

}  // namespace fw::release
