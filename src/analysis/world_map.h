#pragma once

#include <optional>
#include <string>
#include <vector>

#include "analysis/grid_cell.h"
#include "analysis/map_direction.h"
#include "core/ids.h"
#include "database/project.h"

namespace fw {

// One exit of a room, as the player takes it.
struct RoomExit {
  int slot = 0;      // the movement noun's value
  std::string word;  // the last Noun of that value, or "exit N"
  MapDirection direction = MapDirection::kNone;
  Id to = 0;
  bool to_missing = false;
  bool one_way = false;  // no exit of `to` leads back
};

struct MapRoom {
  Id number = 0;
  std::string caption;  // the words that tell it from the other rooms (RoomLabels), Windows-1252
  bool start = false;
  bool reachable = false;
  // Where the compass words of its exits put it, or, for a location no compass exit links, a
  // free cell in a row below the others.
  GridCell cell;
  bool by_compass = false;
  std::vector<std::string> objects;  // short names of the objects that start here
  std::string text;                  // the whole text, Windows-1252
  std::string spoken;                // its first sentence after the shared opening
  std::vector<RoomExit> exits;       // by slot
};

// Exits between two places, drawn as one line: from `from` by `words`, and back by
// `back_words` when the way is two-way.
struct MapExit {
  Id from = 0;
  Id to = 0;
  bool to_missing = false;  // `to` is no location
  std::string words;        // "NORTH", or "NORTH, UP" for several exits the same way
  std::string back_words;   // empty for a one-way exit
  // Where the line leaves each box: the way of the first of its words that names one.
  MapDirection direction = MapDirection::kNone;
  MapDirection back_direction = MapDirection::kNone;
};

// A number that exits lead to but no location has, placed beside the first room leading there.
struct MapMissing {
  Id number = 0;
  GridCell cell;
};

struct WorldMap {
  std::vector<MapRoom> rooms;       // in ascending number
  std::vector<MapMissing> missing;  // ascending
  std::vector<MapExit> exits;
};

// The locations play uses (the last of a repeated number), the exits play follows (1 to 13),
// each labelled with the last Noun of its value, and a grid placement from the compass words.
WorldMap BuildWorldMap(const Project& project, bool with_objects);

}  // namespace fw
