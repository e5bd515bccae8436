#pragma once

#include <optional>
#include <string>

#include "analysis/world_map.h"

namespace fw {

// Walking the map without sight: what a room says when it is chosen, what its hover text shows,
// and where its exits lead. Texts are Windows-1252.

// "Room 13, in a maze of twisty passages. Exits: north to 14, east to 12, one way": the number,
// the first sentence after the opening most rooms share, and every exit with where it leads.
std::string RoomAnnouncement(const MapRoom& room);
// The whole text, the objects that start there and the exits, on lines of their own.
std::string RoomHoverText(const MapRoom& room);
// The room the first exit that way leads to; none where no exit goes that way or it leads to
// no location.
std::optional<Id> ExitToward(const MapRoom& room, MapDirection direction);

}  // namespace fw
