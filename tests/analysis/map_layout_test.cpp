/*
 * Checks how a layout built from a world map finds its boxes by cell, by rectangle and by room
 * number, and which exits it gives for a box. Both tests build the same block of rooms, whose
 * numbers follow from their cells, so the expected answers can be worked out by hand. The layout
 * hands back indexes, which the tests resolve through its nodes and the map's own lists.
 */
#include "analysis/map_layout.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace fw {
namespace {

// A 30 by 20 block of rooms numbered row by row, each joined to its east neighbour, and one
// exit to a missing place.
WorldMap Block() {
  WorldMap map;
  for (int y = 0; y < 20; ++y) {
    for (int x = 0; x < 30; ++x) {
      // Cell {11, 1} gives 1 * 30 + 11 + 1 = 42, the room looked up by number below.
      const Id number = static_cast<Id>(y * 30 + x + 1);
      MapRoom room;
      room.number = number;
      room.start = number == 1;
      room.reachable = true;
      room.cell = {x, y};
      room.by_compass = true;
      map.rooms.push_back(room);
      if (x > 0) {
        map.exits.push_back({static_cast<Id>(number - 1), number, false, "EAST", "WEST",
                             MapDirection::kEast, MapDirection::kWest});
      }
    }
  }
  map.missing.push_back({900, {30, 0}});
  map.exits.push_back({30, 900, true, "EAST", "", MapDirection::kEast, MapDirection::kNone});
  return map;
}

TEST(MapLayout, FindsTheBoxesInARectangleAndAtACell) {
  const WorldMap map = Block();
  const MapLayout layout(map);
  EXPECT_EQ(layout.Min(), (GridCell{0, 0}));
  EXPECT_EQ(layout.Max(), (GridCell{30, 19}));
  // Both corners count: columns 28 and 29 of rows 5 and 6 give 179, 180, 209 and 210, and the rest
  // of the rectangle is empty.
  std::vector<std::uint32_t> in = layout.NodesIn({28, 5}, {40, 6});
  std::vector<Id> numbers;
  for (std::uint32_t n : in) numbers.push_back(map.rooms[layout.Nodes()[n].room].number);
  EXPECT_EQ(numbers, (std::vector<Id>{179, 180, 209, 210}));
  EXPECT_TRUE(layout.NodesIn({-10, -10}, {-1, 40}).empty());
  // The 30 * 20 rooms and the missing place, which has a box too.
  EXPECT_EQ(layout.NodesIn({-100, -100}, {100, 100}).size(), 601u);
  const int missing = layout.NodeAt({30, 0});
  ASSERT_GE(missing, 0);
  EXPECT_TRUE(layout.Nodes()[missing].missing);
  EXPECT_EQ(layout.NodeAt({31, 0}), -1);
  EXPECT_EQ(layout.NodeOfRoom(42), layout.NodeAt({11, 1}));
}

TEST(MapLayout, KnowsEachBoxsExits) {
  const WorldMap map = Block();
  const MapLayout layout(map);
  // Room 30 has its west neighbour and the missing place.
  const auto& exits = layout.ExitsOf(static_cast<std::uint32_t>(layout.NodeOfRoom(30)));
  ASSERT_EQ(exits.size(), 2u);
  EXPECT_TRUE(map.exits[exits[1]].to_missing);
  EXPECT_EQ(layout.ToNode(map.exits[exits[1]]), static_cast<std::uint32_t>(layout.NodeAt({30, 0})));
}

}  // namespace
}  // namespace fw
