#pragma once

#include <cstddef>

namespace fw::qt {

class MapView;

// What a screen reader finds of the map: a list with one item per room, by number, each named
// by what the room says when chosen (RoomAnnouncement) and described by its hover text.
// Installed once for every MapView.
void InstallMapAccessibility();
// Tells a screen reader that the room at this place in the map's list is the one chosen: its
// item takes the focus (while the map has it), is selected, and is named anew.
void AnnounceRoom(MapView& view, std::size_t room);

}  // namespace fw::qt
