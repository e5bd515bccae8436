#include "analysis/map_routes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace fw {
namespace {

// Lines that share a lane keep this far apart, in five tracks.
constexpr double kTrackGap = 4;
constexpr int kTracks = 5;
// How far a box's inside starts within its outline, so that a line may touch its edge.
constexpr double kEdge = 0.5;

// Where a line meets a box and the point in the lane outside it, on a row lane (between rows),
// a column lane (between columns) or both (where they cross).
struct Port {
  MapPoint edge;
  MapPoint lane;
  bool on_row = false;
  bool on_column = false;
};

double Length(double x, double y) { return std::sqrt(x * x + y * y); }

// The compass point nearest to the way from one centre to another, for a word of no direction.
MapDirection Toward(MapPoint from, MapPoint to) {
  const double angle = std::atan2(to.x - from.x, from.y - to.y);  // 0 is north, clockwise
  const int eighth = static_cast<int>(std::lround(angle / (M_PI / 4)));
  return static_cast<MapDirection>((eighth + 8) % 8);
}

Port PortOf(MapPoint c, MapDirection d, MapPoint other, const MapGeometry& g) {
  const double bw = g.box_width / 2, bh = g.box_height / 2;
  const double cw = g.cell_width / 2, ch = g.cell_height / 2;
  switch (d) {
    case MapDirection::kUp:
      return {{c.x + bw / 2, c.y - bh}, {c.x + bw / 2, c.y - ch}, true, false};
    case MapDirection::kDown:
      return {{c.x + bw / 2, c.y + bh}, {c.x + bw / 2, c.y + ch}, true, false};
    case MapDirection::kIn:
      return {{c.x + bw, c.y - bh / 2}, {c.x + cw, c.y - bh / 2}, false, true};
    case MapDirection::kOut:
      return {{c.x - bw, c.y - bh / 2}, {c.x - cw, c.y - bh / 2}, false, true};
    case MapDirection::kNone:
      return PortOf(c, Toward(c, other), other, g);
    default:
      break;
  }
  const GridCell step = StepOf(d);
  const double dx = step.x, dy = -step.y;
  return {{c.x + dx * bw, c.y + dy * bh}, {c.x + dx * cw, c.y + dy * ch}, dy != 0, dx != 0};
}

// The row lane next to `y` on the side of `toward`.
double Lane(double at, double toward, double size) {
  const double k = toward >= at ? std::floor(at / size - 0.5) + 1 : std::ceil(at / size - 0.5) - 1;
  return (k + 0.5) * size;
}

// From one lane point to another along the lanes, both included.
std::vector<MapPoint> AlongLanes(const Port& a, const Port& b, const MapGeometry& g) {
  const MapPoint p = a.lane, q = b.lane;
  if (a.on_column && b.on_row) return {p, {p.x, q.y}, q};
  if (a.on_row && b.on_column) return {p, {q.x, p.y}, q};
  if (a.on_column) {  // and b
    if (p.x == q.x) return {p, q};
    const double row = Lane(p.y, q.y, g.cell_height);
    return {p, {p.x, row}, {q.x, row}, q};
  }
  if (p.y == q.y) return {p, q};
  const double column = Lane(p.x, q.x, g.cell_width);
  return {p, {column, p.y}, {column, q.y}, q};
}

MapLabel LabelAt(const Port& port) {
  const MapPoint e = port.edge;
  const double ox = port.lane.x - e.x, oy = port.lane.y - e.y;
  const int align = ox < -kEdge ? -1 : 1;
  const double x = e.x + 4 * align;
  // Beside the box on the side away from the line: below a line that climbs, above one that
  // falls or runs level.
  if (std::abs(ox) <= kEdge) return {{x, oy < 0 ? e.y - 4 : e.y + 12}, 1};
  return {{x, oy < -kEdge ? e.y + 11 : e.y - 3}, align};
}

void DropRepeats(std::vector<MapPoint>& points) {
  points.erase(std::unique(points.begin(), points.end()), points.end());
}

}  // namespace

MapPoint CentreOf(GridCell cell, const MapGeometry& g) {
  return {cell.x * g.cell_width, -cell.y * g.cell_height};
}

bool CrossesABox(const MapLayout& layout, MapPoint a, MapPoint b, const MapGeometry& g) {
  const GridCell low{static_cast<int>(std::floor(std::min(a.x, b.x) / g.cell_width)),
                     static_cast<int>(std::floor(-std::max(a.y, b.y) / g.cell_height))};
  const GridCell high{static_cast<int>(std::ceil(std::max(a.x, b.x) / g.cell_width)),
                      static_cast<int>(std::ceil(-std::min(a.y, b.y) / g.cell_height))};
  for (std::uint32_t node : layout.NodesIn(low, high)) {
    const MapPoint c = CentreOf(layout.Nodes()[node].cell, g);
    const double half_w = g.box_width / 2 - kEdge, half_h = g.box_height / 2 - kEdge;
    // The part of the segment within the box's columns, then whether it reaches its rows.
    double t0 = 0, t1 = 1;
    const double d[2] = {b.x - a.x, b.y - a.y};
    const double lo[2] = {c.x - half_w - a.x, c.y - half_h - a.y};
    const double hi[2] = {c.x + half_w - a.x, c.y + half_h - a.y};
    bool inside = true;
    for (int axis = 0; axis < 2 && inside; ++axis) {
      if (std::abs(d[axis]) < 1e-9) {
        inside = lo[axis] < 0 && hi[axis] > 0;
        continue;
      }
      double enter = lo[axis] / d[axis], leave = hi[axis] / d[axis];
      if (enter > leave) std::swap(enter, leave);
      t0 = std::max(t0, enter);
      t1 = std::min(t1, leave);
      inside = t0 < t1;
    }
    if (inside) return true;
  }
  return false;
}

MapRoute RouteOf(const MapLayout& layout, std::size_t index, const MapGeometry& g) {
  const MapExit& exit = layout.Map().exits[index];
  const MapPoint from = CentreOf(layout.Nodes()[layout.FromNode(exit)].cell, g);
  const MapPoint to = CentreOf(layout.Nodes()[layout.ToNode(exit)].cell, g);
  const Port a = PortOf(from, exit.direction, to, g);
  const Port b = PortOf(to, exit.back_direction, from, g);
  MapRoute route;
  route.arrow = exit.back_words.empty();
  route.from_label = LabelAt(a);
  route.to_label = LabelAt(b);
  const double ax = a.lane.x - a.edge.x, ay = a.lane.y - a.edge.y;
  const double bx = b.lane.x - b.edge.x, by = b.lane.y - b.edge.y;
  const double sx = b.edge.x - a.edge.x, sy = b.edge.y - a.edge.y;
  // Straight when it leaves both boxes outwards and crosses none.
  if (Length(sx, sy) > 0 && ax * sx + ay * sy > 0 && -(bx * sx + by * sy) > 0 &&
      !CrossesABox(layout, a.edge, b.edge, g)) {
    route.points = {a.edge, b.edge};
    return route;
  }
  const double shift = (static_cast<double>(index % kTracks) - kTracks / 2) * kTrackGap;
  route.points.push_back(a.edge);
  for (MapPoint p : AlongLanes(a, b, g)) route.points.push_back({p.x + shift, p.y + shift});
  route.points.push_back(b.edge);
  DropRepeats(route.points);
  return route;
}

}  // namespace fw
