#pragma once

#include <cstdio>

#include "database/project.h"
#include "interpreter/line_source.h"
#include "interpreter/play_observer.h"
#include "interpreter/random_source.h"
#include "interpreter/session_output.h"
#include "interpreter/tracer.h"

namespace fw {

struct StreamSetup {
  int width = 80;                    // 0 never wraps
  std::FILE* errors = nullptr;       // where refused input lines are reported
  PlayObserver* observer = nullptr;  // who hears the game's steps
};

// One game from the opening of the play window until the input ends or the player declines to
// play again: each line read is one Enter in the input field.
void RunStreamSession(Project& project, const StreamSetup& setup, LineSource& source,
                      SessionOutput& out, RandomSource& random, Tracer trace);

}  // namespace fw
