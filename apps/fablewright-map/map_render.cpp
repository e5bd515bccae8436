#include "map_render.h"

#include <graphviz/cgraph.h>
#include <graphviz/gvc.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <vector>

#include "analysis/map_layout.h"
#include "analysis/map_routes.h"
#include "core/str.h"
#include "core/terminal_text.h"

namespace fw::map {
namespace {

// Grid steps in points: wide enough for a caption, high enough for the labels between rows.
constexpr int kColumnWidth = 216;
constexpr int kRowHeight = 86;
constexpr int kObjectLineHeight = 13;
// Routing lines around the boxes takes Graphviz two seconds for a hundred rooms and ten for
// 256; past this many each line takes the map's own route along the lanes between the cells,
// and the boxes a size of their own, which those routes keep clear of.
constexpr std::size_t kMostRoutedRooms = 100;
constexpr int kRowGap = 30;          // between the boxes of two rows, for the exits' words
constexpr int kColumnGap = 40;       // between the boxes of two columns
constexpr double kArrowLength = 10;  // Graphviz's arrowhead

// cgraph takes its strings as char*, though it copies them.
char* C(const std::string& s) { return const_cast<char*>(s.c_str()); }

struct GraphCloser {
  void operator()(Agraph_t* g) const { agclose(g); }
};
using Graph = std::unique_ptr<Agraph_t, GraphCloser>;

// A text as a Graphviz label line: UTF-8 on one line, its control bytes shown as escapes (XML
// has no place for them), its backslashes kept literal and its ampersands as entities, which
// Graphviz would otherwise pass into the SVG as they stand.
std::string LabelText(std::string_view cp1252) {
  std::string out;
  for (char ch : OneLineForTerminal(cp1252)) {
    if (ch == '\\') {
      out += "\\\\";
    } else if (ch == '&') {
      out += "&amp;";
    } else {
      out += ch;
    }
  }
  return out;
}

void Set(void* object, const char* name, const std::string& value) {
  agsafeset(object, const_cast<char*>(name), C(value), const_cast<char*>(""));
}

// The defaults every room, exit and the graph share, declared first so the DOT lists them once.
// Every box has its place, so the layout is "nop": Graphviz keeps the places, routes the lines
// and draws.
void Declare(Agraph_t* g, bool routed) {
  const auto def = [&](int kind, const char* name, const char* value) {
    agattr(g, kind, const_cast<char*>(name), const_cast<char*>(value));
  };
  def(AGRAPH, "layout", routed ? "nop" : "nop2");
  def(AGRAPH, "splines", routed ? "true" : "line");
  def(AGRAPH, "fontname", "Helvetica");
  // Graphviz declares this default for every graph once it has laid one out; declared here, the
  // DOT is the same before and after.
  def(AGNODE, "label", "\\N");
  def(AGNODE, "shape", "box");
  def(AGNODE, "style", "rounded");
  def(AGNODE, "fontname", "Helvetica");
  def(AGNODE, "fontsize", "10");
  def(AGEDGE, "fontname", "Helvetica");
  def(AGEDGE, "fontsize", "9");
  def(AGEDGE, "dir", "none");
}

std::string RoomId(Id n) { return Str("L", n); }
std::string MissingId(Id n) { return Str("M", n); }

// Every box is pinned to its cell, also those no compass word placed: neato, left to place them
// itself, laid them on top of the placed ones.
std::string Position(GridCell cell, int row_height) {
  return Str(cell.x * kColumnWidth, ",", cell.y * row_height, "!");
}

void AddRoom(Agraph_t* g, const MapRoom& room, int row_height) {
  Agnode_t* node = agnode(g, C(RoomId(room.number)), 1);
  std::string label =
      Str(room.number, room.start ? " (start)" : "", "\\n", LabelText(room.caption));
  for (const std::string& object : room.objects) label += "\\n- " + LabelText(object);
  Set(node, "label", label);
  Set(node, "pos", Position(room.cell, row_height));
  if (room.start) {
    Set(node, "peripheries", "2");
    Set(node, "penwidth", "2");
  }
  if (!room.reachable) {
    Set(node, "style", "rounded,filled");
    Set(node, "fillcolor", "#e4e4e4");
    Set(node, "color", "#a0a0a0");
    Set(node, "fontcolor", "#707070");
  }
}

void AddMissing(Agraph_t* g, const MapMissing& missing, int row_height) {
  Agnode_t* node = agnode(g, C(MissingId(missing.number)), 1);
  Set(node, "label", Str("missing ", missing.number));
  Set(node, "pos", Position(missing.cell, row_height));
  Set(node, "style", "dashed");
  Set(node, "color", "red");
  Set(node, "fontcolor", "red");
}

// A length in points, to a hundredth, without trailing zeros.
std::string Num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.2f", v);
  std::string text = buffer;
  while (text.back() == '0') text.pop_back();
  if (text.back() == '.') text.pop_back();
  return text == "-0" ? "0" : text;
}

std::string Point(MapPoint p) { return Str(Num(p.x), ",", Num(-p.y)); }

// A route as Graphviz's edge position: a cubic Bézier per segment, drawn straight, ending short
// of the box where an arrowhead is to meet it.
std::string RoutePosition(const MapRoute& route) {
  std::vector<MapPoint> points = route.points;
  std::string pos;
  if (route.arrow) {
    const MapPoint tip = points.back(), from = points[points.size() - 2];
    const double length = std::hypot(tip.x - from.x, tip.y - from.y);
    if (length > kArrowLength) {
      const double keep = (length - kArrowLength) / length;
      points.back() = {from.x + (tip.x - from.x) * keep, from.y + (tip.y - from.y) * keep};
      pos = Str("e,", Point(tip), " ");
    }
  }
  pos += Point(points[0]);
  for (std::size_t i = 1; i < points.size(); ++i) {
    const MapPoint a = points[i - 1], b = points[i];
    const auto at = [&](double t) {
      return MapPoint{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
    };
    pos += Str(" ", Point(at(1.0 / 3)), " ", Point(at(2.0 / 3)), " ", Point(b));
  }
  return pos;
}

// The words sit at the end of the line where the player types them.
void AddExit(Agraph_t* g, const MapExit& exit) {
  Agnode_t* from = agnode(g, C(RoomId(exit.from)), 0);
  Agnode_t* to = agnode(g, C(exit.to_missing ? MissingId(exit.to) : RoomId(exit.to)), 0);
  Agedge_t* edge = agedge(g, from, to, nullptr, 1);
  Set(edge, "taillabel", LabelText(exit.words));
  if (!exit.back_words.empty()) {
    Set(edge, "headlabel", LabelText(exit.back_words));
    return;
  }
  Set(edge, "dir", "forward");
  Set(edge, "style", "dashed");
  if (exit.to_missing) Set(edge, "color", "red");
}

// One Graphviz context for the whole process: with this Graphviz, a layout after a context was
// freed reads the text measurer's freed cache.
GVC_t* Context() {
  static GVC_t* const gvc = gvContext();
  return gvc;
}

// Every box its cell less the lanes, and every line its route along them.
void RouteAlongLanes(Agraph_t* g, const WorldMap& map, int row_height) {
  const MapGeometry geometry{kColumnWidth, static_cast<double>(row_height),
                             static_cast<double>(kColumnWidth - kColumnGap),
                             static_cast<double>(row_height - kRowGap)};
  const std::string width = Num(geometry.box_width / 72), height = Num(geometry.box_height / 72);
  for (Agnode_t* n = agfstnode(g); n != nullptr; n = agnxtnode(g, n)) {
    Set(n, "fixedsize", "true");
    Set(n, "width", width);
    Set(n, "height", height);
  }
  const MapLayout layout(map);
  std::size_t index = 0;
  for (const MapExit& exit : map.exits) {
    Agnode_t* from = agnode(g, C(RoomId(exit.from)), 0);
    Agnode_t* to = agnode(g, C(exit.to_missing ? MissingId(exit.to) : RoomId(exit.to)), 0);
    Agedge_t* edge = agedge(g, from, to, nullptr, 0);
    if (edge != nullptr && from != to)
      Set(edge, "pos", RoutePosition(RouteOf(layout, index, geometry)));
    ++index;
  }
}

Graph BuildGraph(const WorldMap& map) {
  Graph g(agopen(const_cast<char*>("world"), Agdirected, nullptr));
  const bool routed = map.rooms.size() <= kMostRoutedRooms;
  Declare(g.get(), routed);
  // Rows as high as the room with the longest list of objects needs.
  std::size_t lines = 0;
  for (const MapRoom& room : map.rooms) lines = std::max(lines, room.objects.size());
  const int row_height = kRowHeight + static_cast<int>(lines) * kObjectLineHeight;
  for (const MapRoom& room : map.rooms) AddRoom(g.get(), room, row_height);
  for (const MapMissing& missing : map.missing) AddMissing(g.get(), missing, row_height);
  for (const MapExit& exit : map.exits) AddExit(g.get(), exit);
  if (!routed) RouteAlongLanes(g.get(), map, row_height);
  return g;
}

}  // namespace

std::string RenderDot(const WorldMap& map) {
  const Graph g = BuildGraph(map);
  char* data = nullptr;
  std::size_t size = 0;
  std::FILE* out = open_memstream(&data, &size);
  if (out == nullptr) return {};
  agwrite(g.get(), out);
  std::fclose(out);
  std::string text(data, size);
  std::free(data);
  return text;
}

std::expected<std::string, Error> RenderSvg(const WorldMap& map) {
  GVC_t* gvc = Context();
  const Graph g = BuildGraph(map);
  if (gvLayout(gvc, g.get(), "nop") != 0) return Fail("Graphviz could not lay out the map");
  char* data = nullptr;
  unsigned int size = 0;
  const int rendered = gvRenderData(gvc, g.get(), "svg", &data, &size);
  std::string svg = rendered == 0 && data != nullptr ? std::string(data, size) : std::string();
  gvFreeRenderData(data);
  gvFreeLayout(gvc, g.get());
  if (rendered != 0) return Fail("Graphviz could not draw the map as SVG");
  return svg;
}

}  // namespace fw::map

#if defined(__SANITIZE_ADDRESS__)
// Graphviz keeps its plugin configuration and some of its layout's records, and fontconfig its
// caches, unreachable until the process ends; none of them is this program's to free. Their
// stacks end inside the libraries, so the libraries are what is named.
extern "C" const char* __lsan_default_suppressions() {
  return "leak:libgvc.so\nleak:libgvplugin_\nleak:libfontconfig.so\n";
}
#endif
