/*
 * Gives locations cells on a grid by following their compass exits. CompassSteps first turns the
 * vocabulary into a step per exit slot, and PlaceOnGrid turns the exits into two-way links and
 * walks them breadth first. MapGrid records the taken cells, so no two locations share one, and
 * its bounds decide where the next group begins.
 */
#include "analysis/map_grid.h"

#include <algorithm>
#include <map>
#include <string_view>
#include <utility>

namespace fw {
namespace {

struct CompassWord {
  std::string_view text;
  GridCell step;
};
// North is positive y and east positive x. IN and OUT share the steps of EAST and WEST, as UP and
// DOWN share those of NORTH and SOUTH.
constexpr CompassWord kCompassWords[] = {
    {"NORTH", {0, 1}},      {"N", {0, 1}},    {"SOUTH", {0, -1}},      {"S", {0, -1}},
    {"EAST", {1, 0}},       {"E", {1, 0}},    {"WEST", {-1, 0}},       {"W", {-1, 0}},
    {"NORTHEAST", {1, 1}},  {"NE", {1, 1}},   {"NORTHWEST", {-1, 1}},  {"NW", {-1, 1}},
    {"SOUTHEAST", {1, -1}}, {"SE", {1, -1}},  {"SOUTHWEST", {-1, -1}}, {"SW", {-1, -1}},
    {"UP", {0, 1}},         {"U", {0, 1}},    {"DOWN", {0, -1}},       {"D", {0, -1}},
    {"IN", {1, 0}},         {"OUT", {-1, 0}},
};

// The eight neighbours clockwise from north.
constexpr GridCell kAround[] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

// The step must be one of the eight neighbours; the compass words and their reversals all are.
int AroundIndex(GridCell step) {
  return static_cast<int>(std::find(std::begin(kAround), std::end(kAround), step) -
                          std::begin(kAround));
}

}  // namespace

void MapGrid::Take(GridCell c) {
  taken_.insert({{c.x, c.y}, true});
  // The first cell sets both corners; otherwise the default corners would count as part of the
  // map.
  if (taken_.size() == 1) {
    min_ = max_ = c;
    return;
  }
  min_ = {std::min(min_.x, c.x), std::min(min_.y, c.y)};
  max_ = {std::max(max_.x, c.x), std::max(max_.y, c.y)};
}

// Turns away from the wanted direction by 45 degrees at a time, clockwise side first. For north
// the order of indexes is 0, 1, 7, 2, 6, 3, 5, 4.
std::optional<GridCell> MapGrid::Near(GridCell from, GridCell step) const {
  const int preferred = AroundIndex(step);
  for (int turn = 0; turn <= 4; ++turn) {
    for (int side : {turn, -turn}) {
      // Adding 8 keeps the index from going negative: north turned one place back is 0 - 1 + 8 =
      // 7, northwest.
      const GridCell d = kAround[(preferred + side + 8) % 8];
      const GridCell c{from.x + d.x, from.y + d.y};
      if (!Taken(c)) return c;
      // No turn and a half turn give the same cell on both sides, so the second look is skipped.
      if (turn == 0 || turn == 4) break;
    }
  }
  return std::nullopt;
}

namespace {

// A compass link between two locations: `to` lies `step` away from `from`.
struct Link {
  Id to;
  GridCell step;
};

std::vector<std::vector<Link>> CompassLinks(const Project& project, const ProjectIndex& index,
                                            const SlotSteps& steps) {
  std::vector<std::vector<Link>> links(65536);
  for (const MGameLocation& here : project.locations.All()) {
    // When a number is used twice, only the location the index returns contributes links.
    if (index.Location(here.number) != &here) continue;
    for (int slot = 1; slot <= kMovementNouns; ++slot) {
      const Id to = here.Exits[slot - 1];
      const auto& step = steps[slot - 1];
      if (!step || !index.HasLocation(to) || to == here.number) continue;
      links[here.number].push_back({to, *step});
      // The reverse link lets a one-way exit place its source too: if 5 leads north to 6, then 6
      // also has 5 to its south.
      links[to].push_back({here.number, {-step->x, -step->y}});
    }
  }
  return links;
}

}  // namespace

SlotSteps CompassSteps(const Vocabulary& vocabulary) {
  SlotSteps steps;
  // In vocabulary order, so the last word of a value, the one the map shows, has the last say.
  for (const MGameVocab& w : vocabulary.All()) {
    // A noun's value is its exit slot, so value 1 fills steps[0]; the range test keeps the index
    // inside the array.
    if (w.type != kNoun || w.value < 1 || w.value > kMovementNouns) continue;
    for (const CompassWord& c : kCompassWords) {
      if (c.text == w.text) steps[w.value - 1] = c.step;
    }
  }
  return steps;
}

std::vector<std::optional<GridCell>> PlaceOnGrid(const Project& project, const ProjectIndex& index,
                                                 const SlotSteps& steps, MapGrid* out_grid) {
  const auto links = CompassLinks(project, index, steps);
  std::vector<std::optional<GridCell>> cells(65536);
  MapGrid& grid = *out_grid;
  std::vector<Id> roots = {project.settings.StartLocation};
  for (const MGameLocation& l : project.locations.All()) roots.push_back(l.number);
  // The first root is left out of the sort so that the start is placed first. Its number appears
  // again later and is skipped, having a cell by then.
  std::stable_sort(roots.begin() + 1, roots.end());
  for (Id root : roots) {
    if (cells[root] || links[root].empty()) continue;
    // Leaves one empty column between groups: if the last reaches x = 3, the next starts at x = 5.
    const GridCell origin{grid.Empty() ? 0 : grid.Max().x + 2, 0};
    cells[root] = origin;
    grid.Take(origin);
    std::vector<Id> queue = {root};
    // Goes by index because the queue grows inside the loop, which could invalidate iterators.
    for (std::size_t next = 0; next < queue.size(); ++next) {
      const Id here = queue[next];
      for (const Link& link : links[here]) {
        if (cells[link.to]) continue;
        const auto cell = grid.Near(*cells[here], link.step);
        // A location with no free cell here stays unplaced for now. Another link may still place
        // it, or its own turn as a root will.
        if (!cell) continue;
        cells[link.to] = *cell;
        grid.Take(*cell);
        queue.push_back(link.to);
      }
    }
  }
  return cells;
}

}  // namespace fw
