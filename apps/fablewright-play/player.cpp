#include "player.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <vector>

#include "core/file_io.h"
#include "database/play_readiness.h"
#include "interpreter/random_source.h"
#include "play_session.h"
#include "project_loader.h"
#include "session_log.h"
#include "trace_file.h"
#include "transcript.h"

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
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return std::nullopt;
    text.append(chunk, static_cast<std::size_t>(n));
  }
}

std::optional<Transcript> ReadCheckFile(const std::string& path, int input_fd, std::FILE* errors) {
  if (cli::IsStandardStream(path)) {
    const auto text = ReadAll(input_fd);
    if (text) return ParseTranscript(*text);
    std::fprintf(errors, "fablewright-play: cannot read the standard input: %s\n",
                 std::strerror(errno));
    return std::nullopt;
  }
  const auto bytes = ReadWholeFile(path);
  if (!bytes || !bytes->has_value()) {
    std::fprintf(errors, "fablewright-play: cannot read %s%s%s\n", path.c_str(), bytes ? "" : ": ",
                 bytes ? "" : bytes.error().text.c_str());
    return std::nullopt;
  }
  return ParseTranscript(**bytes);
}

std::unique_ptr<RandomSource> MakeRandom(const std::optional<std::uint32_t>& seed) {
  if (seed) return std::make_unique<SeededRandom>(*seed);
  return std::make_unique<ClockRandom>();
}

}  // namespace

int RunPlayer(const PlayerOptions& options, const PlayerStreams& streams) {
  StderrPrompter prompter(streams.errors);
  const std::unique_ptr<Project> project = LoadForPlay(options.dir, prompter);
  if (!CanPlay(*project)) {
    std::fprintf(streams.errors, "%s\n", WithLineFeeds(kCannotPlayText).c_str());
    return kExitFailed;
  }

  std::optional<Transcript> expected;
  if (options.check &&
      !(expected = ReadCheckFile(*options.check, streams.input_fd, streams.errors))) {
    return kExitFailed;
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
  File record;
  if (options.record && !(record = OpenForWriting(*options.record, streams.errors))) {
    return kExitFailed;
  }

  std::vector<std::string> actual;
  SessionLog log({.terminal = expected ? nullptr : streams.output,
                  .terminal_is_tty = ::isatty(::fileno(streams.output)) == 1,
                  .record = record.get(),
                  .capture = expected ? &actual : nullptr});
  std::unique_ptr<LineSource> source;
  if (expected) {
    source = std::make_unique<ListLineSource>(expected->inputs);
  } else {
    source = std::make_unique<FdLineSource>(streams.input_fd, [&log, &trace_sink] {
      log.Flush();
      if (trace_sink) trace_sink->Flush();
    });
  }
  const std::unique_ptr<RandomSource> random = MakeRandom(options.seed);
  const Tracer trace = trace_sink ? Tracer(*trace_sink) : Tracer();

  RunSession(*project, {.width = options.width, .errors = streams.errors}, *source, log, *random,
             trace);
  log.Flush();
  if (!expected || expected->lines == actual) return kExitOk;
  WriteUnifiedDiff(expected->lines, actual, *options.check, streams.output);
  return kExitMismatch;
}

}  // namespace fw::play
