#pragma once

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "analysis/world_map.h"

namespace fw {

// A box of the map: a room, or a number that exits lead to but no location has.
struct MapNode {
  GridCell cell;
  std::size_t room = 0;  // place in WorldMap::rooms, or in WorldMap::missing when `missing`
  bool missing = false;
};

// The world map arranged for drawing a part of it at a time: the boxes found by cell, and each
// box's exits, so that a view draws only what is in its window whatever the world's size.
class MapLayout {
 public:
  explicit MapLayout(const WorldMap& map);

  const WorldMap& Map() const { return map_; }
  const std::vector<MapNode>& Nodes() const { return nodes_; }
  // The corners of the cells that hold boxes; both {0, 0} for an empty map.
  GridCell Min() const { return min_; }
  GridCell Max() const { return max_; }

  // The boxes whose cells lie in the rectangle from `low` to `high` (both included), row by row.
  std::vector<std::uint32_t> NodesIn(GridCell low, GridCell high) const;
  // The box at a cell, or -1.
  int NodeAt(GridCell cell) const;
  // The box of a room by number, or -1.
  int NodeOfRoom(Id number) const;
  // The exits drawn from or to a box (places in WorldMap::exits).
  const std::vector<std::uint32_t>& ExitsOf(std::uint32_t node) const { return exits_of_[node]; }
  // The two boxes an exit joins.
  std::uint32_t FromNode(const MapExit& exit) const { return room_node_[exit.from]; }
  std::uint32_t ToNode(const MapExit& exit) const {
    return exit.to_missing ? missing_node_[exit.to] : room_node_[exit.to];
  }

 private:
  const WorldMap& map_;
  std::vector<MapNode> nodes_;
  std::vector<std::uint32_t> by_cell_;  // node places sorted by row, then column
  std::vector<std::vector<std::uint32_t>> exits_of_;
  std::vector<std::uint32_t> room_node_;     // by location number
  std::vector<std::uint32_t> missing_node_;  // by missing number
  GridCell min_;
  GridCell max_;
};

// A map and its layout together, as a view keeps them: made once (off the GUI thread, where the
// workbench follows edits), never changed, shared by whoever shows it.
class LaidOutMap {
 public:
  explicit LaidOutMap(WorldMap map) : map_(std::move(map)), layout_(map_) {}
  LaidOutMap(const LaidOutMap&) = delete;
  LaidOutMap& operator=(const LaidOutMap&) = delete;

  const WorldMap& Map() const { return map_; }
  const MapLayout& Layout() const { return layout_; }

 private:
  const WorldMap map_;
  const MapLayout layout_;  // reads map_
};

}  // namespace fw
