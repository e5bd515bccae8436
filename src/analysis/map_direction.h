#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "analysis/grid_cell.h"
#include "database/locations.h"
#include "database/vocabulary.h"

namespace fw {

// The way an exit's word points. The eight compass points, clockwise from north, place rooms
// on the grid; up, down, in and out are side links, drawn and walked but never a grid step.
enum class MapDirection : std::uint8_t {
  kNorth,
  kNorthEast,
  kEast,
  kSouthEast,
  kSouth,
  kSouthWest,
  kWest,
  kNorthWest,
  kUp,
  kDown,
  kIn,
  kOut,
  kNone,  // a word that names no direction ("ROAD")
};

inline bool IsCompass(MapDirection d) { return d < MapDirection::kUp; }
// One step on the grid; {0, 0} for a direction that is no compass point.
GridCell StepOf(MapDirection d);
// "north", "up", ...; empty for kNone.
std::string_view DirectionName(MapDirection d);

// The direction each exit slot's words name. In vocabulary order, so the last word of a value,
// the one the map shows, has the last say.
using SlotDirections = std::array<MapDirection, kExitCount>;
SlotDirections DirectionsOf(const Vocabulary& vocabulary);

}  // namespace fw
