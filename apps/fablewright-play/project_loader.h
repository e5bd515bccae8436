#pragma once

#include <cstdio>
#include <filesystem>
#include <memory>
#include <string_view>

#include "core/prompter.h"
#include "database/project.h"

namespace fw::play {

// The boxes of a load, on standard error: "caption: text", its line breaks as line feeds.
class StderrPrompter final : public Prompter {
 public:
  explicit StderrPrompter(std::FILE* err);
  Answer Show(const MessageBox& box) override;

 private:
  std::FILE* err_;
  bool is_tty_;
};

// The project in `dir`, read as the desktop program's start-up reads it: PROJECT.MSC, the
// vocabulary, Project.Loc, Project.Msg, Project.Obj, Project.Int, Project.Tab, in that order.
// It never writes a file there (it only clears away the temporary files that killed saves left
// behind); a missing Project.Int gives the defaults in memory. A load that
// fails is shown as the general error report and the next one goes on.
std::unique_ptr<Project> LoadForPlay(const std::filesystem::path& dir, Prompter& prompter);

// A text's line breaks (CR LF, LF CR, a lone CR or LF) as single line feeds.
std::string WithLineFeeds(std::string_view text);

}  // namespace fw::play
