#pragma once

#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/grid_cell.h"
#include "analysis/map_direction.h"
#include "analysis/project_index.h"
#include "database/locations.h"
#include "database/project.h"

namespace fw {

// The cells taken so far.
class MapGrid {
 public:
  bool Taken(GridCell c) const { return taken_.contains({c.x, c.y}); }
  void Take(GridCell c);
  bool Empty() const { return taken_.empty(); }
  GridCell Min() const { return min_; }
  GridCell Max() const { return max_; }
  // The cell one step from `from`, or the free neighbour nearest to it in angle; none when all
  // eight are taken.
  std::optional<GridCell> Near(GridCell from, GridCell step) const;
  // Near, or else the free cell in the nearest ring around `from`.
  GridCell Free(GridCell from, GridCell step) const;

 private:
  std::map<std::pair<int, int>, bool> taken_;
  GridCell min_;
  GridCell max_;
};

// Grid cells by location number. From the start, then from each location not yet placed in
// ascending number, every location a compass exit leads to (or comes from) goes one step that
// way; when that cell is taken, the free neighbour nearest in angle, or the nearest free cell. Only
// once no compass exit is left does a side link (up, down, in, out or a word of no direction) place
// a location, in the free cell nearest to the room it links, so a cellar never takes a cell the
// rooms around its stairs would have had; its own compass exits go on from there. Each group of
// linked locations starts to the east of the last. Locations without exits get no cell.
std::vector<std::optional<GridCell>> PlaceOnGrid(const Project& project, const ProjectIndex& index,
                                                 const SlotDirections& directions, MapGrid* grid);

}  // namespace fw
