/*
 * Replays kept transcripts and reports whether the game still answers as they record.
 * CheckAllTranscripts lists the files and CheckTranscriptFile reads, parses and replays each one,
 * turning a read or parse failure into an outcome so that the run goes on. CheckTranscript
 * compares the lines whole and works out the turn and the diff only when they differ. A folder
 * that cannot be listed is what makes the whole check fail.
 */
#include "interpreter/transcript_check.h"

#include <algorithm>
#include <system_error>

#include "core/file_io.h"
#include "interpreter/transcript_diff.h"
#include "interpreter/transcript_replay.h"

namespace fw {
namespace {

using Kind = TranscriptOutcome::Kind;

TranscriptOutcome Unreadable(std::string name, std::string error) {
  TranscriptOutcome outcome;
  outcome.name = std::move(name);
  outcome.kind = Kind::kUnreadable;
  outcome.error = std::move(error);
  return outcome;
}

// The file's bytes, refusing one too large to be a transcript before reading it.
std::expected<std::string, Error> ReadTranscriptBytes(const std::filesystem::path& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return Fail("cannot read: " + error.message());
  // A file of exactly the limit is still read. The shift turns bytes into MiB for the message:
  // 1048576 >> 20 is 1.
  if (size > kMaxTranscriptBytes) {
    return Fail("too long: more than " + std::to_string(kMaxTranscriptBytes >> 20) + " MiB");
  }
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail("cannot read: " + bytes.error().text);
  // The file can vanish between the size check and the read, which shows as an empty optional and
  // not as a read error.
  if (!bytes->has_value()) return Fail("cannot read: it is gone");
  return std::move(**bytes);
}

}  // namespace

std::size_t FirstDifferingTurn(const std::vector<std::string>& expected,
                               const std::vector<std::string>& actual) {
  // Given both ends, the search stops with the shorter list, so neither is read past its end.
  // Typed lines before the stop are counted: "Hall", "> N", "Road" against "Hall", "> N", "Lake"
  // stops at index 2 and gives turn 1.
  const auto [at, other] =
      std::mismatch(expected.begin(), expected.end(), actual.begin(), actual.end());
  return static_cast<std::size_t>(std::count_if(expected.begin(), at, [](const std::string& line) {
    return line.starts_with(kInputPrefix);
  }));
}

TranscriptOutcome CheckTranscript(Project& project, const Transcript& transcript,
                                  std::string name) {
  const std::vector<std::string> actual =
      ReplayTranscript(project, transcript, transcript.settings);
  TranscriptOutcome outcome;
  outcome.name = std::move(name);
  // A new outcome is already kPassed, so equal lists need nothing more. Past this line the lists
  // differ, as FirstDifferingTurn requires.
  if (actual == transcript.lines) return outcome;
  outcome.kind = Kind::kDiffers;
  outcome.first_turn = FirstDifferingTurn(transcript.lines, actual);
  // The parameter name has been moved from by now, so the heading comes from outcome.name.
  outcome.diff = UnifiedDiff(transcript.lines, actual, outcome.name);
  return outcome;
}

std::expected<Transcript, Error> ReadTranscriptFile(const std::filesystem::path& path) {
  const auto bytes = ReadTranscriptBytes(path);
  if (!bytes) return std::unexpected(bytes.error());
  return ParseTranscript(*bytes);
}

TranscriptOutcome CheckTranscriptFile(Project& project, const std::filesystem::path& path,
                                      std::string name) {
  const auto transcript = ReadTranscriptFile(path);
  if (!transcript) return Unreadable(std::move(name), transcript.error().text);
  return CheckTranscript(project, *transcript, std::move(name));
}

std::expected<std::vector<std::filesystem::path>, Error> FindTranscripts(
    const std::filesystem::path& project_dir) {
  const std::filesystem::path folder = project_dir / kTranscriptsFolder;
  std::error_code error;
  std::vector<std::filesystem::path> found;
  // The error_code overload reports a missing folder through error instead of throwing; the loop
  // is then skipped and the failure answered below.
  std::filesystem::recursive_directory_iterator it(folder, error);
  for (; !error && it != std::filesystem::recursive_directory_iterator(); it.increment(error)) {
    const std::filesystem::path& path = it->path();
    if (path.extension() == kTranscriptExtension && it->is_regular_file(error)) {
      found.push_back(path);
    }
  }
  if (error) return Fail("cannot list " + folder.string() + ": " + error.message());
  // Directory order is unspecified, so sorting keeps reports in the same order from run to run.
  std::sort(found.begin(), found.end());
  return found;
}

std::expected<std::vector<TranscriptOutcome>, Error> CheckAllTranscripts(
    Project& project, const std::filesystem::path& project_dir, bool game_can_play) {
  auto paths = FindTranscripts(project_dir);
  if (!paths) return std::unexpected(paths.error());
  std::vector<TranscriptOutcome> outcomes;
  outcomes.reserve(paths->size());
  for (const std::filesystem::path& path : *paths) {
    std::string name = path.lexically_relative(project_dir).generic_string();
    if (game_can_play) {
      outcomes.push_back(CheckTranscriptFile(project, path, std::move(name)));
    } else {
      // The added outcome counts as passed until the next line sets its kind.
      outcomes.emplace_back().name = std::move(name);
      outcomes.back().kind = Kind::kGameCannotPlay;
    }
  }
  return outcomes;
}

std::string OutcomeLine(const TranscriptOutcome& outcome) {
  switch (outcome.kind) {
    case Kind::kPassed:
      return outcome.name + ": passed";
    case Kind::kDiffers:
      return outcome.name + ": " +
             (outcome.first_turn == 0 ? std::string("differs in the opening")
                                      : "differs from turn " + std::to_string(outcome.first_turn));
    case Kind::kUnreadable:
      return outcome.name + ": " + outcome.error;
    case Kind::kGameCannotPlay:
      return outcome.name + ": not run: the game cannot be played";
  }
  // Reached only if kind holds a value outside the enumerators, since each of them returns above.
  return outcome.name;
}

// Whatever is not kPassed counts as failed, unreadable and unplayed transcripts included: 5
// outcomes with 3 passed give "3 passed, 2 failed".
std::string OutcomeSummary(const std::vector<TranscriptOutcome>& outcomes) {
  const auto passed = std::count_if(outcomes.begin(), outcomes.end(), [](const auto& outcome) {
    return outcome.kind == Kind::kPassed;
  });
  return std::to_string(passed) + " passed, " +
         std::to_string(static_cast<std::ptrdiff_t>(outcomes.size()) - passed) + " failed";
}

}  // namespace fw
