#pragma once

#include <cstdio>

#include "database/project.h"
#include "interpreter/random_source.h"
#include "interpreter/tracer.h"
#include "line_source.h"
#include "session_output.h"

namespace fw::play {

struct SessionSetup {
  int width = 80;               // 0 never wraps
  std::FILE* errors = nullptr;  // where refused input lines are reported
};

// One game from the opening of the play window until the input ends or the player declines to
// play again: each line read is one Enter in the input field.
void RunSession(Project& project, const SessionSetup& setup, LineSource& source, SessionOutput& out,
                RandomSource& random, Tracer trace);

}  // namespace fw::play
