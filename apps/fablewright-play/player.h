#pragma once

#include <cstdio>

#include "player_options.h"

namespace fw::play {

inline constexpr int kExitOk = 0;
inline constexpr int kExitMismatch = 1;  // --check found other output, --check-all a failure
inline constexpr int kExitRefused = 2;   // bad use, a game that cannot be played, a file not usable

struct PlayerStreams {
  int input_fd = 0;
  std::FILE* output = stdout;
  std::FILE* errors = stderr;
};

// The whole command once its options are read; answers the exit status.
int RunPlayer(const PlayerOptions& options, const PlayerStreams& streams);

}  // namespace fw::play
