#pragma once

#include <vector>

#include "analysis/map_layout.h"

namespace fw {

// The map's drawing at its closest zoom, in map pixels: x to the east, y down the page, a box in
// the middle of each grid cell and the lanes between the cells free for the lines.
inline constexpr double kMapCellWidth = 190;
inline constexpr double kMapCellHeight = 100;
inline constexpr double kMapBoxWidth = 150;
inline constexpr double kMapBoxHeight = 60;

// The same for a drawing of other sizes.
struct MapGeometry {
  double cell_width = kMapCellWidth;
  double cell_height = kMapCellHeight;
  double box_width = kMapBoxWidth;
  double box_height = kMapBoxHeight;
};

struct MapPoint {
  double x = 0;
  double y = 0;
  bool operator==(const MapPoint&) const = default;
};

MapPoint CentreOf(GridCell cell, const MapGeometry& g = {});

// Where an exit's words stand: beside the line where it leaves the box. `align` says which way
// the text runs from `at`: 1 to the right, -1 to the left (it ends there); `at` is on its
// baseline.
struct MapLabel {
  MapPoint at;
  int align = 1;
};

// The line of one exit, from the edge of its `from` box to the edge of its `to` box. It leaves
// each box on the side its word points to (an east exit on the east side, whatever cell its room
// took); when the straight line between those sides would cross a box, it runs along the lanes
// between the cells instead, so that no line is ever drawn under a box.
struct MapRoute {
  std::vector<MapPoint> points;
  MapLabel from_label;
  MapLabel to_label;
  bool arrow = false;  // one way: an arrowhead at the last point
};

// `index` is the exit's place in WorldMap::exits; it sets the lines apart that share a lane.
MapRoute RouteOf(const MapLayout& layout, std::size_t index, const MapGeometry& g = {});

// Whether the segment from `a` to `b` crosses the inside of a box of the map.
bool CrossesABox(const MapLayout& layout, MapPoint a, MapPoint b, const MapGeometry& g = {});

}  // namespace fw
