#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"

namespace fw {

// The folder of a project that holds its transcripts.
inline constexpr std::string_view kTranscriptsFolder = "Transcripts";
inline constexpr std::string_view kTranscriptExtension = ".transcript";

// An entry of the transcripts' folder: a transcript to read, or one that cannot be checked.
struct FoundTranscript {
  std::filesystem::path path;
  std::string error;  // why it cannot be checked; empty for a plain file to read
};

// Everything under DIR/Transcripts/ that a check must report, in the order of their paths: every
// entry whose name ends in ".transcript" (a plain file, through links, is one to read; a folder,
// a FIFO, a device, a link that leads nowhere is one that cannot be checked), every sub-folder
// that cannot be listed, and every link that leads back to a folder above it. Links to folders
// are followed. Fails only when Transcripts/ itself cannot be listed.
std::expected<std::vector<FoundTranscript>, Error> FindTranscripts(
    const std::filesystem::path& project_dir);

}  // namespace fw
