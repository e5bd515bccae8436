/*
 * Plays a list of typed lines through a stream session and sends what the session says to a
 * SessionOutput. ReplayTranscript is ReplayInputs with an output that collects the lines into a
 * vector.
 */
#include "interpreter/transcript_replay.h"

#include "interpreter/line_source.h"
#include "interpreter/random_source.h"
#include "interpreter/stream_session.h"
#include "interpreter/transcript_lines.h"

namespace fw {

void ReplayInputs(Project& project, std::vector<std::string> inputs, const ReplaySettings& settings,
                  SessionOutput& out, Tracer trace, std::FILE* refused, PlayObserver* observer) {
  // ABILITY changes the carrying limits, which a later replay or the author's project must not see.
  const GameSettings settings_before = project.settings;
  ListLineSource source(std::move(inputs));
  // Made anew from the seed for each replay, so the draws of one never shift those of the next.
  SeededRandom random(settings.seed);
  RunStreamSession(project, {.width = settings.width, .errors = refused, .observer = observer},
                   source, out, random, std::move(trace));
  project.settings = settings_before;
}

std::vector<std::string> ReplayTranscript(Project& project, const Transcript& transcript,
                                          const ReplaySettings& settings, Tracer trace,
                                          std::FILE* refused, PlayObserver* observer) {
  std::vector<std::string> lines;
  // Only a guess at the size; a transcript with just its inputs filled in works as well.
  lines.reserve(transcript.lines.size());
  TranscriptLines out(lines);
  ReplayInputs(project, transcript.inputs, settings, out, std::move(trace), refused, observer);
  return lines;
}

}  // namespace fw
