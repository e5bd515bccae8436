#pragma once

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

#include "database/project.h"
#include "interpreter/play_observer.h"
#include "interpreter/transcript.h"
#include "interpreter/transcript_folder.h"

namespace fw {

// What one transcript's check found.
struct TranscriptOutcome {
  enum class Kind { kPassed, kDiffers, kUnreadable, kGameCannotPlay };
  std::string name;  // as the author knows it: "Transcripts/walk.transcript"
  Kind kind = Kind::kPassed;
  std::string error;           // why it could not be read
  std::size_t first_turn = 0;  // the first typed line whose output differs; 0 the opening
  std::string diff;            // unified, as --check prints it; CheckTranscript's only
};

// The first turn whose lines differ (counting typed lines from 1; 0 is the opening before the
// first), given that the two differ at all.
std::size_t FirstDifferingTurn(const std::vector<std::string>& expected,
                               const std::vector<std::string>& actual);

// Reads and parses a transcript file, refusing one too large before reading it.
std::expected<Transcript, Error> ReadTranscriptFile(const std::filesystem::path& path);

// Replays a transcript already read and compares the output.
TranscriptOutcome CheckTranscript(Project& project, const Transcript& transcript, std::string name);

// Reads and checks one file; a file that cannot be read is an outcome, not a stop. The replay is
// compared line by line as it comes, so beside the file's bytes little is kept, and the outcome
// has no diff.
TranscriptOutcome CheckTranscriptFile(Project& project, const std::filesystem::path& path,
                                      std::string name, PlayObserver* observer = nullptr);

// The whole folder, once a Bless that a kill interrupted is finished and what it left cleared (a
// journal that cannot be finished is one more failure): one outcome per entry FindTranscripts
// found, in its order; one that cannot be
// checked is unreadable with its reason. When the game cannot be played every transcript is
// reported as such, none is lost. `observer` hears every game replayed.
std::expected<std::vector<TranscriptOutcome>, Error> CheckAllTranscripts(
    Project& project, const std::filesystem::path& project_dir, bool game_can_play,
    PlayObserver* observer = nullptr);

// One line for a transcript that did not pass: "NAME: reason".
std::string OutcomeLine(const TranscriptOutcome& outcome);
// "N passed, M failed"
std::string OutcomeSummary(const std::vector<TranscriptOutcome>& outcomes);

}  // namespace fw
