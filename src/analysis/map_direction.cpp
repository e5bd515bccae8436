/*
 * Tells which way each exit slot points and gives every direction its grid step and name.
 * DirectionsOf compares the vocabulary's nouns with a table of spellings. StepOf and DirectionName
 * read a second table with the direction's own value as the index, so its entries must stay in the
 * order of the enum.
 */
#include "analysis/map_direction.h"

namespace fw {
namespace {

struct DirectionWord {
  std::string_view text;
  MapDirection direction;
};
constexpr DirectionWord kDirectionWords[] = {
    {"NORTH", MapDirection::kNorth},
    {"N", MapDirection::kNorth},
    {"NORTHEAST", MapDirection::kNorthEast},
    {"NE", MapDirection::kNorthEast},
    {"EAST", MapDirection::kEast},
    {"E", MapDirection::kEast},
    {"SOUTHEAST", MapDirection::kSouthEast},
    {"SE", MapDirection::kSouthEast},
    {"SOUTH", MapDirection::kSouth},
    {"S", MapDirection::kSouth},
    {"SOUTHWEST", MapDirection::kSouthWest},
    {"SW", MapDirection::kSouthWest},
    {"WEST", MapDirection::kWest},
    {"W", MapDirection::kWest},
    {"NORTHWEST", MapDirection::kNorthWest},
    {"NW", MapDirection::kNorthWest},
    {"UP", MapDirection::kUp},
    {"U", MapDirection::kUp},
    {"DOWN", MapDirection::kDown},
    {"D", MapDirection::kDown},
    {"IN", MapDirection::kIn},
    {"OUT", MapDirection::kOut},
};

struct DirectionInfo {
  GridCell step;
  std::string_view name;
};
// By MapDirection.
constexpr DirectionInfo kDirections[] = {
    {{0, 1}, "north"},  {{1, 1}, "northeast"},   {{1, 0}, "east"},  {{1, -1}, "southeast"},
    {{0, -1}, "south"}, {{-1, -1}, "southwest"}, {{-1, 0}, "west"}, {{-1, 1}, "northwest"},
    {{0, 0}, "up"},     {{0, 0}, "down"},        {{0, 0}, "in"},    {{0, 0}, "out"},
    {{0, 0}, ""},
};

}  // namespace

GridCell StepOf(MapDirection d) { return kDirections[static_cast<int>(d)].step; }

std::string_view DirectionName(MapDirection d) { return kDirections[static_cast<int>(d)].name; }

// Slots that no direction word claims stay kNone.
SlotDirections DirectionsOf(const Vocabulary& vocabulary) {
  SlotDirections directions;
  directions.fill(MapDirection::kNone);
  for (const MGameVocab& w : vocabulary.All()) {
    if (w.type != kNoun || w.value < 1 || w.value > kMovementNouns) continue;
    for (const DirectionWord& d : kDirectionWords) {
      // Values count from 1 and slots from 0. A later direction word of the same value overwrites
      // an earlier one, but a word missing from the table changes nothing: NORTH followed by ROAD
      // leaves the slot north.
      if (d.text == w.text) directions[w.value - 1] = d.direction;
    }
  }
  return directions;
}

}  // namespace fw
