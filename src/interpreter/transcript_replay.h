#pragma once

#include <cstdio>
#include <string>
#include <vector>

#include "database/project.h"
#include "interpreter/play_observer.h"
#include "interpreter/session_output.h"
#include "interpreter/tracer.h"
#include "interpreter/transcript.h"

namespace fw {

// Plays the transcript's typed lines headless, as the terminal player would with its settings,
// and answers the session's lines as a transcript holds them (UTF-8, typed lines after "> ").
// Lines the input field would refuse are not played, as at the terminal, and reported to `refused`
// when given. The project's settings are as before when it returns.
std::vector<std::string> ReplayTranscript(Project& project, const Transcript& transcript,
                                          const ReplaySettings& settings, Tracer trace = Tracer(),
                                          std::FILE* refused = nullptr,
                                          PlayObserver* observer = nullptr);

// The same for the typed lines alone, the session going to `out`; `observer` hears the game.
void ReplayInputs(Project& project, std::vector<std::string> inputs, const ReplaySettings& settings,
                  SessionOutput& out, Tracer trace = Tracer(), std::FILE* refused = nullptr,
                  PlayObserver* observer = nullptr);

}  // namespace fw
