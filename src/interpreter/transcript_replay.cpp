#include "interpreter/transcript_replay.h"

#include "core/cp1252.h"
#include "interpreter/line_source.h"
#include "interpreter/random_source.h"
#include "interpreter/session_output.h"
#include "interpreter/stream_session.h"

namespace fw {
namespace {

// The session's lines as a recorded transcript holds them; the screen's clearing and beeps have
// no line of their own.
class CapturedLines final : public SessionOutput {
 public:
  explicit CapturedLines(std::vector<std::string>& lines) : lines_(lines) {}
  void Line(std::string_view text) override { lines_.push_back(Cp1252ToUtf8(text)); }
  void Input(std::string_view line) override {
    std::string& added = lines_.emplace_back(kInputPrefix);
    added += line;
  }
  void ClearScreen() override {}
  void Beep() override {}

 private:
  std::vector<std::string>& lines_;
};

}  // namespace

std::vector<std::string> ReplayTranscript(Project& project, const Transcript& transcript,
                                          const ReplaySettings& settings, Tracer trace) {
  // ABILITY changes the carrying limits, which a later replay or the author's project must not see.
  const GameSettings settings_before = project.settings;
  std::vector<std::string> lines;
  lines.reserve(transcript.lines.size());
  CapturedLines out(lines);
  ListLineSource source(transcript.inputs);
  SeededRandom random(settings.seed);
  RunStreamSession(project, {.width = settings.width, .errors = nullptr}, source, out, random,
                   std::move(trace));
  project.settings = settings_before;
  return lines;
}

}  // namespace fw
