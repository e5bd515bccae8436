#include "player.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "core/file_io.h"
#include "core/terminal_text.h"
#include "coverage_output.h"
#include "database/play_readiness.h"
#include "fd_line_source.h"
#include "interpreter/coverage_recorder.h"
#include "interpreter/random_source.h"
#include "interpreter/stream_session.h"
#include "interpreter/transcript.h"
#include "interpreter/transcript_check.h"
#include "interpreter/transcript_diff.h"
#include "interpreter/transcript_replay.h"
#include "project_loader.h"
#include "session_log.h"
#include "trace_file.h"

namespace fw::play {
namespace {

struct CloseFile {
  void operator()(std::FILE* file) const { std::fclose(file); }
};
using File = std::unique_ptr<std::FILE, CloseFile>;

// A file the options name for writing; nullptr after reporting why it cannot be.
File OpenForWriting(const std::string& path, std::FILE* errors) {
  File file(std::fopen(path.c_str(), "wb"));
  if (!file) {
    std::fprintf(errors, "fablewright-play: cannot write %s: %s\n", path.c_str(),
                 std::strerror(errno));
  }
  return file;
}

// The whole of the standard input; nothing when it cannot be read.
std::optional<std::string> ReadAll(int fd) {
  std::string text;
  char chunk[1 << 16];
  for (;;) {
    const ssize_t n = ::read(fd, chunk, sizeof chunk);
    if (n == 0) return text;
    // A signal can interrupt read before any byte arrives, which calls for a retry; any other
    // error drops the text gathered so far.
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    text.append(chunk, static_cast<std::size_t>(n));
  }
}

// The bytes of the file to check against, or why they cannot be read (nothing said when the file
// is not there).
std::expected<std::string, std::string> ReadCheckText(const std::string& path, int input_fd) {
  if (cli::IsStandardStream(path)) {
    auto text = ReadAll(input_fd);
    if (!text) return std::unexpected(std::string(std::strerror(errno)));
    return std::move(*text);
  }
  auto bytes = ReadWholeFile(path);
  if (!bytes) return std::unexpected(bytes.error().text);
  // The outer result fails on a read error; an empty inner optional means there is no such file,
  // passed on as an empty reason.
  if (!bytes->has_value()) return std::unexpected(std::string());
  return std::move(**bytes);
}

// Read and parse failures end in the same message, and an empty reason drops the colon: a missing
// a.txt gives "cannot read a.txt".
std::optional<Transcript> ReadCheckFile(const std::string& path, int input_fd, std::FILE* errors) {
  auto text = ReadCheckText(path, input_fd);
  std::string why;
  if (text) {
    auto transcript = ParseTranscript(*text);
    if (transcript) return std::move(*transcript);
    why = transcript.error().text;
  } else {
    why = text.error();
  }
  const std::string name = cli::IsStandardStream(path) ? "the standard input" : path;
  std::fprintf(errors, "fablewright-play: cannot read %s%s%s\n", name.c_str(),
               why.empty() ? "" : ": ", why.c_str());
  return std::nullopt;
}

std::unique_ptr<RandomSource> MakeRandom(const std::optional<std::uint32_t>& seed) {
  if (seed) return std::make_unique<SeededRandom>(*seed);
  return std::make_unique<ClockRandom>();
}

// The command line's settings over the transcript's (or the defaults).
ReplaySettings SettingsFor(const PlayerOptions& options, const ReplaySettings& base) {
  ReplaySettings settings = base;
  // Presence is tested, not the value, so an explicit --seed 0 or --width 0 still overrides the
  // transcript.
  if (options.seed) settings.seed = *options.seed;
  if (options.width) settings.width = *options.width;
  return settings;
}

// Replays the transcript and writes the difference; answers the exit status. A recording asked
// for keeps the replay.
int Check(Project& project, const PlayerOptions& options, const Transcript& expected, Tracer trace,
          const PlayerStreams& streams) {
  const ReplaySettings settings = SettingsFor(options, expected.settings);
  const std::vector<std::string> actual =
      ReplayTranscript(project, expected, settings, trace, streams.errors);
  if (options.record) {
    if (Status kept = WriteFileAtomic(*options.record,
                                      TranscriptText(settings, actual, /*always_escaped=*/true));
        !kept) {
      std::fprintf(streams.errors, "fablewright-play: cannot write %s: %s\n",
                   options.record->c_str(), kept.error().text.c_str());
      return kExitRefused;
    }
  }
  if (expected.lines == actual) return kExitOk;
  const std::string diff = UnifiedDiff(expected.lines, actual, *options.check);
  std::fwrite(diff.data(), 1, diff.size(), streams.output);
  return kExitMismatch;
}

// Every transcript of the project: a line for each that did not pass, then the summary, and with
// --coverage what they reached. A name or a reason is shown escaped, so that no file name can end
// a report line or forge one.
int CheckAll(Project& project, const PlayerOptions& options, bool can_play,
             const PlayerStreams& streams) {
  std::optional<CoverageRecorder> coverage;
  if (!options.coverage.empty()) coverage.emplace(project);
  const auto outcomes =
      CheckAllTranscripts(project, options.dir, can_play, coverage ? &*coverage : nullptr);
  if (!outcomes) {
    std::fprintf(streams.errors, "fablewright-play: %s\n",
                 Utf8ForTerminal(outcomes.error().text, /*one_line=*/true).c_str());
    return kExitRefused;
  }
  const bool any_failed =
      std::any_of(outcomes->begin(), outcomes->end(), [](const TranscriptOutcome& outcome) {
        return outcome.kind != TranscriptOutcome::Kind::kPassed;
      });
  if (options.coverage == "json") {
    const std::string json =
        CoverageJsonOutput(options.dir, *outcomes, MakeCoverageReport(project, *coverage));
    std::fwrite(json.data(), 1, json.size(), streams.output);
    return any_failed ? kExitMismatch : kExitOk;
  }
  for (const TranscriptOutcome& outcome : *outcomes) {
    if (outcome.kind == TranscriptOutcome::Kind::kPassed) continue;
    std::fprintf(streams.output, "%s\n",
                 Utf8ForTerminal(OutcomeLine(outcome), /*one_line=*/true).c_str());
  }
  std::fprintf(streams.output, "%s\n", OutcomeSummary(*outcomes).c_str());
  if (coverage) {
    const std::string text = CoverageTextOutput(MakeCoverageReport(project, *coverage));
    std::fwrite(text.data(), 1, text.size(), streams.output);
  }
  return any_failed ? kExitMismatch : kExitOk;
}

}  // namespace

int RunPlayer(const PlayerOptions& options, const PlayerStreams& streams) {
  StderrPrompter prompter(streams.errors);
  const std::unique_ptr<Project> project = LoadForPlay(options.dir, prompter);
  if (options.check_all) {
    const bool can_play = CanPlay(*project);
    if (!can_play) std::fprintf(streams.errors, "%s\n", WithLineFeeds(kCannotPlayText).c_str());
    return CheckAll(*project, options, can_play, streams);
  }
  if (!CanPlay(*project)) {
    std::fprintf(streams.errors, "%s\n", WithLineFeeds(kCannotPlayText).c_str());
    return kExitFailed;
  }

  std::optional<Transcript> expected;
  if (options.check &&
      !(expected = ReadCheckFile(*options.check, streams.input_fd, streams.errors))) {
    return kExitRefused;  // a transcript that cannot be read is a bad argument
  }
  File trace_file;
  std::optional<TraceFile> trace_sink;
  if (options.trace) {
    std::FILE* target = streams.errors;
    if (*options.trace != "-") {
      if (!(trace_file = OpenForWriting(*options.trace, streams.errors))) return kExitFailed;
      target = trace_file.get();
    }
    trace_sink.emplace(target);
  }
  const Tracer trace = trace_sink ? Tracer(*trace_sink) : Tracer();
  if (expected) return Check(*project, options, *expected, trace, streams);

  File record;
  if (options.record && !(record = OpenForWriting(*options.record, streams.errors))) {
    return kExitFailed;
  }
  std::optional<std::uint32_t> seed = options.seed;
  if (record) {
    // The header keeps the seed, so that chance replays exactly. What the game will print is not
    // known yet, so the escape is declared whatever comes.
    if (!seed) seed = ClockSeed();
    const std::string header =
        TranscriptHeader(SettingsFor(options, {.seed = *seed}), /*escaped=*/true);
    std::fwrite(header.data(), 1, header.size(), record.get());
  }
  SessionLog log({.terminal = streams.output,
                  .terminal_is_tty = ::isatty(::fileno(streams.output)) == 1,
                  .record = record.get()});
  FdLineSource source(streams.input_fd, [&log, &trace_sink] {
    log.Flush();
    if (trace_sink) trace_sink->Flush();
  });
  const std::unique_ptr<RandomSource> random = MakeRandom(seed);
  RunStreamSession(*project, {.width = options.width.value_or(80), .errors = streams.errors},
                   source, log, *random, trace);
  log.Flush();
  return kExitOk;
}

}  // namespace fw::play
