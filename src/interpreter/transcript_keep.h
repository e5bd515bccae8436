#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "interpreter/transcript.h"

namespace fw {

// A name the author may give a transcript: it becomes Transcripts/NAME.transcript, so it must be
// one plain file name on every system the project may travel to. Fails with the reason.
Status CheckTranscriptName(std::string_view name);

// Writes the session as Transcripts/NAME.transcript in the project folder (made when missing), in
// the format --check reads, atomically; never over an existing transcript. Answers the file.
std::expected<std::filesystem::path, Error> KeepTranscript(const std::filesystem::path& project_dir,
                                                           std::string_view name,
                                                           const ReplaySettings& settings,
                                                           const std::vector<std::string>& lines);

}  // namespace fw
