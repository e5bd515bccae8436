#pragma once

#include <array>
#include <map>
#include <optional>
#include <utility>
#include <vector>

#include "analysis/grid_cell.h"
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

 private:
  std::map<std::pair<int, int>, bool> taken_;
  GridCell min_;
  GridCell max_;
};

// The step on the grid that each exit slot's words name (NORTH is one step north, UP too, so a
// tower's floors stack the way authors draw them); none for a slot no direction word names.
using SlotSteps = std::array<std::optional<GridCell>, kExitCount>;
SlotSteps CompassSteps(const Vocabulary& vocabulary);

// Grid cells by location number. From the start, then from each location not yet placed in
// ascending number, every location a compass exit leads to (or comes from) goes one step that
// way; when that cell is taken, the free neighbour nearest in angle. Each group of linked
// locations starts to the east of the last. Locations without compass exits get no cell.
std::vector<std::optional<GridCell>> PlaceOnGrid(const Project& project, const ProjectIndex& index,
                                                 const SlotSteps& steps, MapGrid* grid);

}  // namespace fw
