#pragma once

#include <cstddef>

namespace fw::qt {

class MapView;

// What a screen reader finds of the map: a list with one item per room, by number, each named
// by what the room says when chosen (RoomAnnouncement) and described by its hover text.
// Installed once, by whoever makes a MapView (the workbench), before a screen reader asks.
void InstallMapAccessibility();

}  // namespace fw::qt
