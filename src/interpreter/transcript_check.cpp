/*
 * Replays kept play sessions against the current game and turns each into an outcome.
 * CheckTranscript works on a parsed transcript, collects the whole replay and adds a diff, while
 * CheckTranscriptFile streams the replay through LineMatcher and records only the turn.
 * CheckAllTranscripts settles the folder, lists it and checks the entries one by one, so trouble
 * with one entry becomes its outcome and the others still run.
 */
#include "interpreter/transcript_check.h"

#include <algorithm>
#include <system_error>

#include "core/cp1252.h"
#include "core/file_io.h"
#include "interpreter/session_output.h"
#include "interpreter/transcript_bless.h"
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
  const std::filesystem::file_status status = std::filesystem::status(path, error);
  if (error) return Fail("cannot read: " + error.message());
  // The status follows links, so a link to a plain file passes. A FIFO is turned away before it is
  // opened, since opening one can wait for a writer.
  if (!std::filesystem::is_regular_file(status)) {
    return Fail(std::string("cannot read: it is ") +
                (std::filesystem::is_directory(status) ? "a folder" : "no plain file"));
  }
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return Fail("cannot read: " + error.message());
  // A file of exactly kMaxTranscriptBytes still passes; the shift by 20 turns bytes into MiB for
  // the message.
  if (size > kMaxTranscriptBytes) {
    return Fail("too long: more than " + std::to_string(kMaxTranscriptBytes >> 20) + " MiB");
  }
  auto bytes = ReadWholeFile(path);
  if (!bytes) return Fail("cannot read: " + bytes.error().text);
  // The read answers in two layers, a failure outside and an absent file inside, because the file
  // can vanish after the checks above.
  if (!bytes->has_value()) return Fail("cannot read: it is gone");
  return std::move(**bytes);
}

// Compares a replay's lines with the kept ones as they come, keeping neither.
class LineMatcher final : public SessionOutput {
 public:
  explicit LineMatcher(TranscriptBody kept) : kept_(std::move(kept)) {}
  // Uses the same conversion and escaping as TranscriptLines, so the streamed check and the
  // collected one compare lines in the same form.
  void Line(std::string_view text) override { Match(OutputLine(Cp1252ToUtf8(text))); }
  void Input(std::string_view line) override {
    typed_.assign(kInputPrefix);
    typed_ += line;
    Match(typed_);
  }
  void ClearScreen() override {}
  void Beep() override {}

  // Once the replay is over: whether every kept line came, and none besides.
  bool Same() {
    // A replay that ends early has matched all along, so only a leftover kept line shows the loss.
    // This takes that line from kept_, so call it after the last Match.
    std::string_view left;
    if (!differs_ && kept_.Next(left)) differs_ = true;
    return !differs_;
  }
  // The typed lines kept before the first that differs.
  std::size_t TurnsMatched() const { return turns_; }

 private:
  void Match(std::string_view actual) {
    // After the first difference nothing more is compared, which freezes turns_ at the turn where
    // it fell.
    if (differs_) return;
    std::string_view kept;
    // Running out of kept lines counts as a difference too: the replay said more than was kept.
    if (!kept_.Next(kept) || kept != actual) {
      differs_ = true;
    } else if (kept.starts_with(kInputPrefix)) {
      // Counted only once the typed line itself matched. With "> look", "A room." kept and "A
      // cave." replayed, turns_ is 1 when the reply differs, so turn 1 is reported.
      ++turns_;
    }
  }

  TranscriptBody kept_;
  std::string typed_;
  bool differs_ = false;
  std::size_t turns_ = 0;
};

// The typed lines of the session, checked against the bound.
std::expected<std::vector<std::string>, Error> TypedLines(std::string_view text,
                                                          const TranscriptHead& head) {
  std::vector<std::string> inputs;
  TranscriptBody body(text, head);
  for (std::string_view line; body.Next(line);) {
    if (!line.starts_with(kInputPrefix)) continue;
    // Tested before adding, so exactly kMaxTranscriptTurns typed lines are accepted and the next
    // one fails.
    if (inputs.size() == kMaxTranscriptTurns) {
      return Fail("too long: more than " + std::to_string(kMaxTranscriptTurns) + " typed lines");
    }
    inputs.emplace_back(line.substr(kInputPrefix.size()));
  }
  return inputs;
}

}  // namespace

std::size_t FirstDifferingTurn(const std::vector<std::string>& expected,
                               const std::vector<std::string>& actual) {
  // Given both ends, mismatch stops at the shorter list, so when one list begins the other, `at`
  // stands where the shorter one ends.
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
  if (actual == transcript.lines) return outcome;
  outcome.kind = Kind::kDiffers;
  outcome.first_turn = FirstDifferingTurn(transcript.lines, actual);
  // The name was moved into the outcome above, so it must be read from there.
  outcome.diff = UnifiedDiff(transcript.lines, actual, outcome.name);
  return outcome;
}

std::expected<Transcript, Error> ReadTranscriptFile(const std::filesystem::path& path) {
  const auto bytes = ReadTranscriptBytes(path);
  if (!bytes) return std::unexpected(bytes.error());
  return ParseTranscript(*bytes);
}

TranscriptOutcome CheckTranscriptFile(Project& project, const std::filesystem::path& path,
                                      std::string name, PlayObserver* observer) {
  const auto bytes = ReadTranscriptBytes(path);
  if (!bytes) return Unreadable(std::move(name), bytes.error().text);
  const auto head = ParseTranscriptHead(*bytes);
  if (!head) return Unreadable(std::move(name), head.error().text);
  auto inputs = TypedLines(*bytes, *head);
  if (!inputs) return Unreadable(std::move(name), inputs.error().text);
  // The body is gone through twice: TypedLines gathered the inputs the replay needs up front, and
  // the matcher now starts again from the first line.
  LineMatcher matcher(TranscriptBody(*bytes, *head));
  ReplayInputs(project, std::move(*inputs), head->settings, matcher, Tracer(), nullptr, observer);
  TranscriptOutcome outcome;
  outcome.name = std::move(name);
  if (!matcher.Same()) {
    outcome.kind = Kind::kDiffers;
    outcome.first_turn = matcher.TurnsMatched();
  }
  return outcome;
}

std::expected<std::vector<TranscriptOutcome>, Error> CheckAllTranscripts(
    Project& project, const std::filesystem::path& project_dir, bool game_can_play,
    PlayObserver* observer) {
  // Done before the listing, so that the listing sees finished renames. A failure is held back
  // rather than returned, so the transcripts are still checked.
  const Status settled = SettleTranscripts(SystemFileLayer(), project_dir);
  auto found = FindTranscripts(project_dir);
  if (!found) return std::unexpected(found.error());
  std::vector<TranscriptOutcome> outcomes;
  outcomes.reserve(found->size() + 1);
  if (!settled) {
    outcomes.push_back(
        Unreadable((std::filesystem::path(kTranscriptsFolder) / kBlessJournal).generic_string(),
                   settled.error().text));
  }
  for (const auto& [path, error] : *found) {
    std::string name = path.lexically_relative(project_dir).generic_string();
    if (!error.empty()) {
      outcomes.push_back(Unreadable(std::move(name), error));
    } else if (game_can_play) {
      outcomes.push_back(CheckTranscriptFile(project, path, std::move(name), observer));
    } else {
      // The file is not opened here, so one that is too long is also reported as not run.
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
  return outcome.name;
}

std::string OutcomeSummary(const std::vector<TranscriptOutcome>& outcomes) {
  // Whatever did not pass counts as failed, unread and unplayed transcripts included: 3 passed, 1
  // differing and 1 not run give "3 passed, 2 failed".
  const auto passed = std::count_if(outcomes.begin(), outcomes.end(), [](const auto& outcome) {
    return outcome.kind == Kind::kPassed;
  });
  return std::to_string(passed) + " passed, " +
         std::to_string(static_cast<std::ptrdiff_t>(outcomes.size()) - passed) + " failed";
}

}  // namespace fw
