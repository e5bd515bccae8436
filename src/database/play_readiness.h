#pragma once

#include <string_view>

#include "database/project.h"

namespace fw {

// The text of the box the Test button shows when a game cannot be played.
inline constexpr std::string_view kCannotPlayText =
    "Unable to play the game, because one or more of\r\nLocations, Internal Messages, Action "
    "Tables or Vocabulary\n\ris missing, or str game's Starting Location has not been defined.\n\r"
    "Correct the problem and try again";

// True when a game can start: internal messages, a location, an action table and a word exist
// and a starting location is set. The starting location is not looked up among the locations.
bool CanPlay(const Project& project);

}  // namespace fw
