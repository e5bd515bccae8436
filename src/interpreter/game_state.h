#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/ids.h"
#include "interpreter/play_context.h"

namespace fw {

// One value of the game's state as the state view lists it. Texts are Windows-1252.
struct StateEntry {
  std::string label;  // "Flag 7", "Object 3 lamp"
  std::string value;
  bool changed = false;  // differs from the same entry after the turn before
};

struct StateSection {
  std::string title;
  std::vector<StateEntry> entries;
};

// What the game's state view shows after a turn: the location, the turn count, flags 0 to 30 and
// the watched ones, the bulbs that are on, where each object is and the last phrase's words.
struct GameStateSnapshot {
  std::vector<StateSection> sections;
  std::vector<std::int64_t> bulbs_on;  // ascending
};

inline constexpr Id kLastListedFlag = 30;
inline constexpr std::size_t kLocationWords = 8;

// Reads the game's state; it changes nothing. Entries that differ from `before` (the snapshot
// after the turn before, or nothing for a new game) are marked changed; a bulb that went off since
// is listed once more as off. Watched flags above 30 are listed in the order given.
GameStateSnapshot ReadGameState(const PlayContext& game, const std::vector<Id>& watched,
                                const GameStateSnapshot* before);
// Whether two readings list the same sections and entries in the same places, so that a view
// showing one needs only the other's values.
bool SameShape(const GameStateSnapshot& a, const GameStateSnapshot& b);

}  // namespace fw
