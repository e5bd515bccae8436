#pragma once

#include <string>

#include "database/action_tables.h"
#include "interpreter/play_context.h"

namespace fw {

// What a condition looked at, read from the game as it stands just after the test: "bulb 1 is
// off", "object 3 is carried", "flag 12 is 4, flag 13 is 0", "the player is at location 2".
// A chance or a question cannot be read back, and says what it was. Empty for a code that is
// no condition.
std::string ConditionSaw(const PlayContext& ctx, const MGameCondAct& condition);

}  // namespace fw
