// The map's layout rules on small worlds: compass exits place rooms, side links (up, down, in,
// out) never move them, every line leaves its box on its word's side and runs under no box, a
// one-way exit ends in an arrowhead, and a room is told apart and walked by its exits.
#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

#include "analysis/map_layout.h"
#include "analysis/map_routes.h"
#include "analysis/map_walk.h"
#include "analysis/world_map.h"
#include "database/project.h"

namespace fw {
namespace {

enum Slot { kN = 1, kS, kE, kW, kU, kD, kNE, kNW, kSE, kSW, kIn, kOut };

struct Place {
  Id number;
  std::string text;
  std::vector<std::pair<int, Id>> exits;  // slot, where
};

Project World(std::initializer_list<Place> rooms) {
  Project p("");
  p.settings.StartLocation = rooms.begin()->number;
  int value = 1;
  for (const char* word :
       {"NORTH", "SOUTH", "EAST", "WEST", "UP", "DOWN", "NE", "NW", "SE", "SW", "IN", "OUT"}) {
    p.vocabulary.Append({word, kNoun, static_cast<Id>(value++)});
  }
  for (const Place& r : rooms) {
    MGameLocation l{r.number, r.text, {}};
    for (auto [slot, to] : r.exits) l.Exits[slot - 1] = to;
    p.locations.Append(std::move(l));
  }
  return p;
}

GridCell CellOf(const WorldMap& map, Id number) {
  for (const MapRoom& r : map.rooms) {
    if (r.number == number) return r.cell;
  }
  ADD_FAILURE() << "no room " << number;
  return {};
}

const MapRoom& RoomOf(const WorldMap& map, Id number) {
  for (const MapRoom& r : map.rooms) {
    if (r.number == number) return r;
  }
  return map.rooms.front();
}

// The rules every line keeps: no segment under a box, and it leaves each end's box on the side
// its compass word names, going outwards.
void ExpectLinesKeepTheRules(const WorldMap& map) {
  const MapLayout layout(map);
  for (std::size_t e = 0; e < map.exits.size(); ++e) {
    const MapExit& exit = map.exits[e];
    if (layout.FromNode(exit) == layout.ToNode(exit)) continue;
    const MapRoute route = RouteOf(layout, e);
    ASSERT_GE(route.points.size(), 2u);
    for (std::size_t i = 1; i < route.points.size(); ++i) {
      EXPECT_FALSE(CrossesABox(layout, route.points[i - 1], route.points[i]))
          << exit.from << " " << exit.words << " to " << exit.to << ", segment " << i;
    }
    const auto leaves = [&](GridCell cell, MapDirection d, MapPoint edge, MapPoint next) {
      if (!IsCompass(d)) return;
      const MapPoint c = CentreOf(cell);
      const GridCell step = StepOf(d);
      const MapPoint side{c.x + step.x * kMapBoxWidth / 2, c.y - step.y * kMapBoxHeight / 2};
      EXPECT_NEAR(edge.x, side.x, 1e-6) << exit.from << " " << exit.words;
      EXPECT_NEAR(edge.y, side.y, 1e-6) << exit.from << " " << exit.words;
      EXPECT_GT((next.x - edge.x) * step.x - (next.y - edge.y) * step.y, 0)
          << exit.from << " " << exit.words << " goes back into its box";
    };
    const auto& p = route.points;
    leaves(layout.Nodes()[layout.FromNode(exit)].cell, exit.direction, p[0], p[1]);
    leaves(layout.Nodes()[layout.ToNode(exit)].cell, exit.back_direction, p.back(),
           p[p.size() - 2]);
  }
}

// A village of three by three rooms around a green, and a cellar down from the north-west
// house, with a second cellar east of it: the village keeps its grid whole.
TEST(MapRules, ADownExitNeitherMovesNorCrossesTheVillage) {
  std::vector<Place> houses;
  const auto id = [](int x, int y) { return static_cast<Id>(1 + x + (2 - y) * 3); };
  for (int y = 2; y >= 0; --y) {
    for (int x = 0; x < 3; ++x) {
      Place r{id(x, y), "A house.", {}};
      if (y < 2) r.exits.push_back({kN, id(x, y + 1)});
      if (y > 0) r.exits.push_back({kS, id(x, y - 1)});
      if (x < 2) r.exits.push_back({kE, id(x + 1, y)});
      if (x > 0) r.exits.push_back({kW, id(x - 1, y)});
      houses.push_back(r);
    }
  }
  houses[0].exits.push_back({kD, 10});  // room 1, the north-west house
  Project p = World({houses[0],
                     houses[1],
                     houses[2],
                     houses[3],
                     houses[4],
                     houses[5],
                     houses[6],
                     houses[7],
                     houses[8],
                     {10, "A cellar.", {{kU, 1}, {kE, 11}}},
                     {11, "A wine cellar.", {{kW, 10}}}});
  const WorldMap map = BuildWorldMap(p, false);
  const GridCell corner = CellOf(map, 1);
  for (int y = 0; y < 3; ++y) {
    for (int x = 0; x < 3; ++x) {
      EXPECT_EQ(CellOf(map, id(x, y)), (GridCell{corner.x + x, corner.y + y - 2})) << id(x, y);
    }
  }
  const GridCell cellar = CellOf(map, 10);
  EXPECT_LE(std::abs(cellar.x - corner.x), 1);
  EXPECT_LE(std::abs(cellar.y - corner.y), 1);
  EXPECT_FALSE(cellar.x >= corner.x && cellar.y <= corner.y) << "inside the village";
  // The wine cellar's cell east of the cellar is the village's: it takes the nearest free one.
  const GridCell wine = CellOf(map, 11);
  EXPECT_LE(std::abs(wine.x - cellar.x), 1);
  EXPECT_LE(std::abs(wine.y - cellar.y), 1);
  ExpectLinesKeepTheRules(map);
}

// A one-way exit: an arrowhead at the room it leads to, and "one way" when the room is told.
TEST(MapRules, AOneWayExitEndsInAnArrowhead) {
  const WorldMap map = BuildWorldMap(World({{1, "You are in the hall.", {{kE, 2}}},
                                            {2, "You are in the yard.", {{kN, 3}}},
                                            {3, "You are at the well.", {{kS, 2}}}}),
                                     false);
  const MapLayout layout(map);
  ASSERT_EQ(map.exits.size(), 2u);
  EXPECT_TRUE(RouteOf(layout, 0).arrow);
  EXPECT_FALSE(RouteOf(layout, 1).arrow);
  const MapRoute route = RouteOf(layout, 0);
  const MapPoint yard = CentreOf(CellOf(map, 2));
  EXPECT_EQ(route.points.back(), (MapPoint{yard.x - kMapBoxWidth / 2, yard.y}));
  EXPECT_EQ(RoomAnnouncement(RoomOf(map, 1)), "Room 1 (start), hall. Exits: east to 2, one way");
  ExpectLinesKeepTheRules(map);
}

// Six rooms of the same text: each its own cell, and each told by its number and its ways.
TEST(MapRules, SixRoomsOfOneTextAreToldApart) {
  const std::string maze = "You are in a maze of twisty little passages, all alike.";
  const WorldMap map = BuildWorldMap(World({{1, maze, {{kN, 2}, {kE, 3}}},
                                            {2, maze, {{kS, 1}, {kE, 4}, {kU, 5}}},
                                            {3, maze, {{kW, 1}, {kN, 4}}},
                                            {4, maze, {{kW, 2}, {kS, 3}, {kNE, 6}}},
                                            {5, maze, {{kD, 2}}},
                                            {6, maze, {{kSW, 4}, {kIn, 5}}}}),
                                     false);
  std::vector<std::string> told;
  for (const MapRoom& r : map.rooms) {
    for (const MapRoom& other : map.rooms) {
      if (&r != &other) {
        EXPECT_NE(r.cell, other.cell) << r.number << " " << other.number;
      }
    }
    told.push_back(RoomAnnouncement(r));
  }
  EXPECT_EQ(told[1],
            "Room 2, twisty little passages, all alike. Exits: south to 1, east to 4, up to 5");
  EXPECT_EQ(told[5],
            "Room 6, twisty little passages, all alike. Exits: southwest to 4, in to 5, one way");
  for (std::size_t i = 0; i < told.size(); ++i) {
    for (std::size_t j = i + 1; j < told.size(); ++j) EXPECT_NE(told[i], told[j]);
  }
  EXPECT_NE(RoomHoverText(map.rooms[0]).find(maze), std::string::npos) << "the whole text";
  ExpectLinesKeepTheRules(map);
}

// The hut is reached only by a long chain round the gate's north, but its one-way exit west to
// the gate places it beside the gate, and the chain's last rooms with it, back on the gate's
// west. The one line that joins cells apart leaves its path east, though its room now lies to
// the west, and runs along the lanes round the boxes between.
TEST(MapRules, ARoomReachedOnlyByALongChainIsJoinedWithoutCrossingABox) {
  const WorldMap map = BuildWorldMap(World({{1, "Gate.", {{kE, 2}, {kN, 3}}},
                                            {2, "Lodge.", {{kW, 1}}},
                                            {3, "Path.", {{kS, 1}, {kN, 4}}},
                                            {4, "Path.", {{kS, 3}, {kE, 5}}},
                                            {5, "Path.", {{kW, 4}, {kE, 6}}},
                                            {6, "Path.", {{kW, 5}, {kE, 7}}},
                                            {7, "Path.", {{kW, 6}, {kS, 8}}},
                                            {8, "Path.", {{kN, 7}, {kS, 9}}},
                                            {9, "Folly.", {{kN, 8}, {kE, 10}}},
                                            {10, "Hermit's hut.", {{kW, 1}}}}),
                                     false);
  const GridCell hut = CellOf(map, 10);
  EXPECT_LE(std::abs(hut.x), 1) << "beside the gate";
  EXPECT_LE(std::abs(hut.y), 1) << "beside the gate";
  const MapLayout layout(map);
  int far = 0;
  for (std::size_t e = 0; e < map.exits.size(); ++e) {
    const GridCell a = CellOf(map, map.exits[e].from), b = CellOf(map, map.exits[e].to);
    if (std::abs(a.x - b.x) <= 1 && std::abs(a.y - b.y) <= 1) continue;
    ++far;
    EXPECT_GT(RouteOf(layout, e).points.size(), 2u) << map.exits[e].from << " " << map.exits[e].to;
  }
  EXPECT_EQ(far, 1);
  EXPECT_EQ(RoomAnnouncement(RoomOf(map, 10)), "Room 10, Hermit's hut. Exits: west to 1, one way");
  ExpectLinesKeepTheRules(map);
}

}  // namespace
}  // namespace fw
