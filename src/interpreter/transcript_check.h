#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "database/project.h"
#include "interpreter/transcript.h"

namespace fw {

// The folder of a project that holds its transcripts.
inline constexpr std::string_view kTranscriptsFolder = "Transcripts";
inline constexpr std::string_view kTranscriptExtension = ".transcript";

// What one transcript's check found.
struct TranscriptOutcome {
  enum class Kind { kPassed, kDiffers, kUnreadable, kGameCannotPlay };
  std::string name;  // as the author knows it: "Transcripts/walk.transcript"
  Kind kind = Kind::kPassed;
  std::string error;           // why it could not be read
  std::size_t first_turn = 0;  // the first typed line whose output differs; 0 the opening
  std::string diff;            // unified, as --check prints it
};

// The first turn whose lines differ (counting typed lines from 1; 0 is the opening before the
// first), given that the two differ at all.
std::size_t FirstDifferingTurn(const std::vector<std::string>& expected,
                               const std::vector<std::string>& actual);

// Reads and parses a transcript file, refusing one too large before reading it.
std::expected<Transcript, Error> ReadTranscriptFile(const std::filesystem::path& path);

// Replays a transcript already read and compares the output.
TranscriptOutcome CheckTranscript(Project& project, const Transcript& transcript, std::string name);

// Reads and checks one file; a file that cannot be read is an outcome, not a stop.
TranscriptOutcome CheckTranscriptFile(Project& project, const std::filesystem::path& path,
                                      std::string name);

// Every file ending in ".transcript" under DIR/Transcripts/ (in sub-folders too), in the order of
// their paths. Fails when the folder cannot be listed.
std::expected<std::vector<std::filesystem::path>, Error> FindTranscripts(
    const std::filesystem::path& project_dir);

// The whole folder: one outcome per transcript, in FindTranscripts' order. When the game cannot be
// played every transcript is reported as such, none is lost.
std::expected<std::vector<TranscriptOutcome>, Error> CheckAllTranscripts(
    Project& project, const std::filesystem::path& project_dir, bool game_can_play);

// One line for a transcript that did not pass: "NAME: reason".
std::string OutcomeLine(const TranscriptOutcome& outcome);
// "N passed, M failed"
std::string OutcomeSummary(const std::vector<TranscriptOutcome>& outcomes);

}  // namespace fw
