#pragma once

#include <cstdio>

#include "player_options.h"

namespace fw::play {

inline constexpr int kExitOk = cli::kExitOk;
inline constexpr int kExitMismatch =
    cli::kExitFailed;  // --check found other output, --check-all a failure
inline constexpr int kExitFailed =
    cli::kExitFailed;  // a game that cannot be played, a file not usable
inline constexpr int kExitRefused = cli::kExitUsage;  // bad use

struct PlayerStreams {
  int input_fd = 0;
  std::FILE* output = stdout;
  std::FILE* errors = stderr;
};

// The whole command once its options are read; answers the exit status.
int RunPlayer(const PlayerOptions& options, const PlayerStreams& streams);

}  // namespace fw::play
