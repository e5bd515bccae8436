/*
 * Builds lookup tables over a world map so that a view can fetch just the boxes in a rectangle.
 * Rooms and missing numbers become nodes in one vector, and the other tables refer to them by
 * index, so the nodes must not be reordered after construction.
 */
#include "analysis/map_layout.h"

#include <algorithm>
#include <utility>

namespace fw {
namespace {

constexpr std::uint32_t kNoNode = 0xFFFFFFFF;

// Rows first, so a rectangle is a run of rows, each a run of columns.
bool CellBefore(GridCell a, GridCell b) { return std::pair(a.y, a.x) < std::pair(b.y, b.x); }

}  // namespace

// Keeps a reference to the map, which must outlive the layout. The nodes and number tables are
// filled first, since FromNode and ToNode read them when exits are assigned.
MapLayout::MapLayout(const WorldMap& map)
    : map_(map), room_node_(65536, kNoNode), missing_node_(65536, kNoNode) {
  nodes_.reserve(map.rooms.size() + map.missing.size());
  for (std::size_t i = 0; i < map.rooms.size(); ++i) {
    room_node_[map.rooms[i].number] = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({map.rooms[i].cell, i, false});
  }
  for (std::size_t i = 0; i < map.missing.size(); ++i) {
    missing_node_[map.missing[i].number] = static_cast<std::uint32_t>(nodes_.size());
    nodes_.push_back({map.missing[i].cell, i, true});
  }
  by_cell_.resize(nodes_.size());
  for (std::size_t i = 0; i < nodes_.size(); ++i) by_cell_[i] = static_cast<std::uint32_t>(i);
  // Sorts indexes rather than nodes, so those stored in the number tables stay valid.
  std::stable_sort(by_cell_.begin(), by_cell_.end(), [&](std::uint32_t a, std::uint32_t b) {
    return CellBefore(nodes_[a].cell, nodes_[b].cell);
  });
  exits_of_.resize(nodes_.size());
  for (std::size_t e = 0; e < map.exits.size(); ++e) {
    const std::uint32_t from = FromNode(map.exits[e]);
    const std::uint32_t to = ToNode(map.exits[e]);
    // An exit can be drawn only when both its ends have a box.
    if (from == kNoNode || to == kNoNode) continue;
    exits_of_[from].push_back(static_cast<std::uint32_t>(e));
    // An exit that leads back to its own room is listed once, so it is not drawn twice.
    if (to != from) exits_of_[to].push_back(static_cast<std::uint32_t>(e));
  }
  for (std::size_t i = 0; i < nodes_.size(); ++i) {
    const GridCell c = nodes_[i].cell;
    min_ = i == 0 ? c : GridCell{std::min(min_.x, c.x), std::min(min_.y, c.y)};
    max_ = i == 0 ? c : GridCell{std::max(max_.x, c.x), std::max(max_.y, c.y)};
  }
}

// Jumps by binary search over boxes outside the columns instead of stepping through them. For
// columns 2 to 4, a box at x = 7 in row 0 sends the search to column 2 of row 1.
std::vector<std::uint32_t> MapLayout::NodesIn(GridCell low, GridCell high) const {
  std::vector<std::uint32_t> found;
  const auto cell_less = [&](std::uint32_t node, GridCell c) {
    return CellBefore(nodes_[node].cell, c);
  };
  auto it = std::lower_bound(by_cell_.begin(), by_cell_.end(), GridCell{low.x, low.y}, cell_less);
  while (it != by_cell_.end()) {
    const GridCell c = nodes_[*it].cell;
    // Boxes are sorted by row, so none after this one can be inside.
    if (c.y > high.y) break;
    if (c.x < low.x) {
      it = std::lower_bound(it, by_cell_.end(), GridCell{low.x, c.y}, cell_less);
    } else if (c.x > high.x) {
      it = std::lower_bound(it, by_cell_.end(), GridCell{low.x, c.y + 1}, cell_less);
    } else {
      found.push_back(*it);
      ++it;
    }
  }
  return found;
}

int MapLayout::NodeAt(GridCell cell) const {
  const auto it = std::lower_bound(
      by_cell_.begin(), by_cell_.end(), cell,
      [&](std::uint32_t node, GridCell c) { return CellBefore(nodes_[node].cell, c); });
  // The search stops at the first box not before the cell, which may be a later one, so the cell
  // is compared. If boxes shared a cell, the stable sort would put a room ahead of a missing
  // number.
  return it != by_cell_.end() && nodes_[*it].cell == cell ? static_cast<int>(*it) : -1;
}

int MapLayout::NodeOfRoom(Id number) const {
  return room_node_[number] == kNoNode ? -1 : static_cast<int>(room_node_[number]);
}

}  // namespace fw
