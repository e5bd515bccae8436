#include "interpreter/transcript_replay.h"

#include "interpreter/line_source.h"
#include "interpreter/random_source.h"
#include "interpreter/stream_session.h"
#include "interpreter/transcript_lines.h"

namespace fw {

std::vector<std::string> ReplayTranscript(Project& project, const Transcript& transcript,
                                          const ReplaySettings& settings, Tracer trace,
                                          std::FILE* refused) {
  // ABILITY changes the carrying limits, which a later replay or the author's project must not see.
  const GameSettings settings_before = project.settings;
  std::vector<std::string> lines;
  lines.reserve(transcript.lines.size());
  TranscriptLines out(lines);
  ListLineSource source(transcript.inputs);
  SeededRandom random(settings.seed);
  RunStreamSession(project, {.width = settings.width, .errors = refused}, source, out, random,
                   std::move(trace));
  project.settings = settings_before;
  return lines;
}

}  // namespace fw
