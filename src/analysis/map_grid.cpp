/*
 * Gives linked locations cells on a grid, no two sharing one. LinksOf turns exits into links seen
 * from both ends, PlaceOnGrid picks a root for each group, and PlaceGroup spreads out from it
 * along those links. MapGrid remembers the taken cells and finds a substitute when the wanted one
 * is occupied, so each chosen cell must be taken before the next is sought.
 */
#include "analysis/map_grid.h"

#include <algorithm>
#include <cstdlib>
#include <map>
#include <string_view>
#include <utility>

namespace fw {
namespace {

// The eight neighbours clockwise from north.
constexpr GridCell kAround[] = {{0, 1},  {1, 1},   {1, 0},  {1, -1},
                                {0, -1}, {-1, -1}, {-1, 0}, {-1, 1}};

// `step` must be one of the eight neighbours; for another step the result is 8, which Near would
// treat as north.
int AroundIndex(GridCell step) {
  return static_cast<int>(std::find(std::begin(kAround), std::end(kAround), step) -
                          std::begin(kAround));
}

}  // namespace

void MapGrid::Take(GridCell c) {
  taken_.insert({{c.x, c.y}, true});
  // The first cell sets both corners, or the initial {0, 0} would count as taken in the bounds.
  if (taken_.size() == 1) {
    min_ = max_ = c;
    return;
  }
  min_ = {std::min(min_.x, c.x), std::min(min_.y, c.y)};
  max_ = {std::max(max_.x, c.x), std::max(max_.y, c.y)};
}

std::optional<GridCell> MapGrid::Near(GridCell from, GridCell step) const {
  const int preferred = AroundIndex(step);
  for (int turn = 0; turn <= 4; ++turn) {
    for (int side : {turn, -turn}) {
      // Tries the wanted way, then turns outwards, clockwise first: for north that is north,
      // northeast, northwest, east, west and so on to south. Adding 8 keeps the index from going
      // negative.
      const GridCell d = kAround[(preferred + side + 8) % 8];
      const GridCell c{from.x + d.x, from.y + d.y};
      if (!Taken(c)) return c;
      // Straight on and straight back are the same cell on both sides, so one try is enough.
      if (turn == 0 || turn == 4) break;
    }
  }
  return std::nullopt;
}

GridCell MapGrid::Free(GridCell from, GridCell step) const {
  if (const auto near = Near(from, step)) return *near;
  // Near has already tried ring 1. Each ring is scanned from its northwest corner, row by row,
  // looking at its border only; `step` no longer matters here.
  for (int ring = 2;; ++ring) {
    for (int dy = ring; dy >= -ring; --dy) {
      for (int dx = -ring; dx <= ring; ++dx) {
        const GridCell c{from.x + dx, from.y + dy};
        if ((std::abs(dx) == ring || std::abs(dy) == ring) && !Taken(c)) return c;
      }
    }
  }
}

namespace {

// A link between two locations: `to` lies `step` away from `from`, or, for a side link, the
// free cell nearest `step` away.
struct Link {
  Id to;
  GridCell step;
  bool side;
};

// Where a side link prefers its room: off the compass lines, so that the room's own compass
// exits find their cells free.
GridCell SideStep(MapDirection d) {
  switch (d) {
    case MapDirection::kUp:
      return {1, 1};
    case MapDirection::kIn:
      return {-1, 1};
    case MapDirection::kOut:
      return {-1, -1};
    default:
      return {1, -1};
  }
}

// The links of each location, its compass links first.
std::vector<std::vector<Link>> LinksOf(const Project& project, const ProjectIndex& index,
                                       const SlotDirections& directions) {
  // Indexed directly by location number.
  std::vector<std::vector<Link>> links(65536);
  std::vector<std::vector<Link>> side(65536);
  for (const MGameLocation& here : project.locations.All()) {
    // Where a number is repeated, only the location the index returns for it adds links.
    if (index.Location(here.number) != &here) continue;
    for (int slot = 1; slot <= kMovementNouns; ++slot) {
      const Id to = here.Exits[slot - 1];
      if (!index.HasLocation(to) || to == here.number) continue;
      const MapDirection d = directions[slot - 1];
      if (IsCompass(d)) {
        const GridCell step = StepOf(d);
        links[here.number].push_back({to, step, false});
        // The reverse link lets a group grow against an exit too, so a one-way exit still ties
        // both rooms together.
        links[to].push_back({here.number, {-step.x, -step.y}, false});
      } else {
        const GridCell step = SideStep(d);
        side[here.number].push_back({to, step, true});
        side[to].push_back({here.number, {-step.x, -step.y}, true});
      }
    }
  }
  for (std::size_t n = 0; n < links.size(); ++n) {
    links[n].insert(links[n].end(), side[n].begin(), side[n].end());
  }
  return links;
}

// Places every location `root`'s links reach: the compass links all first, then one side link
// at a time, each followed by the compass links it opens.
void PlaceGroup(Id root, const std::vector<std::vector<Link>>& links,
                std::vector<std::optional<GridCell>>& cells, MapGrid& grid) {
  std::vector<Id> compass = {root};
  std::vector<std::pair<Id, Link>> sides;
  std::size_t next = 0;
  std::size_t next_side = 0;
  while (true) {
    for (; next < compass.size(); ++next) {
      const Id here = compass[next];
      for (const Link& link : links[here]) {
        if (cells[link.to]) continue;
        if (link.side) {
          sides.push_back({here, link});
          continue;
        }
        const GridCell cell = grid.Free(*cells[here], link.step);
        cells[link.to] = cell;
        grid.Take(cell);
        compass.push_back(link.to);
      }
    }
    while (next_side < sides.size() && cells[sides[next_side].second.to]) ++next_side;
    if (next_side == sides.size()) return;
    // This reference stays valid because only `compass` grows below. `next_side` needs no step
    // here: the loop above passes over the link next time, its target now being placed.
    const auto& [from, link] = sides[next_side];
    const GridCell cell = grid.Free(*cells[from], link.step);
    cells[link.to] = cell;
    grid.Take(cell);
    compass.push_back(link.to);
  }
}

}  // namespace

std::vector<std::optional<GridCell>> PlaceOnGrid(const Project& project, const ProjectIndex& index,
                                                 const SlotDirections& directions,
                                                 MapGrid* out_grid) {
  const auto links = LinksOf(project, index, directions);
  std::vector<std::optional<GridCell>> cells(65536);
  MapGrid& grid = *out_grid;
  std::vector<Id> roots = {project.settings.StartLocation};
  for (const MGameLocation& l : project.locations.All()) roots.push_back(l.number);
  // The start location stays first; its second appearance in the list is harmless, as it has its
  // cell by then.
  std::stable_sort(roots.begin() + 1, roots.end());
  for (Id root : roots) {
    if (cells[root] || links[root].empty()) continue;
    // Past the easternmost cell taken, so the origin is sure to be free: with a maximum x of 3 the
    // next group starts at 5, leaving column 4 empty at first.
    const GridCell origin{grid.Empty() ? 0 : grid.Max().x + 2, 0};
    cells[root] = origin;
    grid.Take(origin);
    PlaceGroup(root, links, cells, grid);
  }
  return cells;
}

}  // namespace fw
