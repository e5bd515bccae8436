#pragma once

#include "interpreter/play_context.h"

namespace fw {

// New flags and bulbs, the player at the starting location, the screen cleared, every object at
// its starting location. The switches, whether the last row is open, the colours and the
// project's settings are left as they are.
void StartGame(PlayContext& ctx);
// Prints the text of the player's location and runs table 1.
void DescribeLocation(PlayContext& ctx);
// An empty row, then internal message 3.
void ShowPrompt(PlayContext& ctx);

}  // namespace fw
