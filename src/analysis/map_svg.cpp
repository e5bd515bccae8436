/*
 * Writes a laid-out map as the text of one SVG picture. MapSvg sizes the picture from the layout's
 * corners, writes the styles and the arrowhead, then calls Line for the exits and Box for the
 * nodes. Both of these place their words through Text, and the project's own words go through Xml
 * before they stand between tags. Coordinates come straight from CentreOf and RouteOf; the viewBox
 * is moved to fit them, so nothing is translated on the way.
 */
#include "analysis/map_svg.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/map_routes.h"
#include "analysis/map_walk.h"
#include "core/markup_text.h"
#include "core/str.h"
#include "core/terminal_text.h"

namespace fw {
namespace {

// Blank space around the outermost cells, in map pixels.
constexpr double kMargin = 40;
// A caption is written on two lines of about this many characters.
constexpr std::size_t kLineChars = 24;

std::string Num(double v) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.1f", v);
  return buffer;
}

// A project's text as XML character data: UTF-8, its controls as visible escapes.
std::string Xml(std::string_view cp1252, bool one_line = true) {
  // The escaping for markup comes last, so that it also covers whatever the terminal form wrote.
  return MarkupText(one_line ? OneLineForTerminal(cp1252) : ForTerminal(cp1252));
}

// The caption in at most two lines, broken at a blank.
std::pair<std::string, std::string> TwoLines(const std::string& caption) {
  if (caption.size() <= kLineChars) return {caption, ""};
  // The search starts at index 24 and goes left, so a blank there gives a first line of exactly 24
  // characters, and one at 20 a first line of 20. The second line is not broken again, however
  // long it is.
  std::size_t cut = caption.rfind(' ', kLineChars);
  if (cut == std::string::npos) cut = kLineChars;
  return {caption.substr(0, cut), caption.substr(std::min(caption.size(), cut + 1))};
}

// Puts `xml_text` in as it is, so the caller must have escaped it. A negative `align` ends the
// text at the point, zero centres it there and a positive one starts it there.
std::string Text(MapPoint at, int align, const std::string& xml_text, const char* cls) {
  return Str("<text class=\"", cls, "\" x=\"", Num(at.x), "\" y=\"", Num(at.y), "\"",
             align < 0    ? " text-anchor=\"end\""
             : align == 0 ? " text-anchor=\"middle\""
                          : "",
             ">", xml_text, "</text>\n");
}

std::string Box(const MapLayout& layout, const MapNode& node) {
  const MapPoint c = CentreOf(node.cell);
  // The rectangle wants its top left corner: 75 to the left of the centre and 30 above it. The
  // baselines below, at 15, 32 and 47 from the top, fit in the box's height of 60.
  const double x = c.x - kMapBoxWidth / 2, y = c.y - kMapBoxHeight / 2;
  const std::string rect = Str("x=\"", Num(x), "\" y=\"", Num(y), "\" width=\"", Num(kMapBoxWidth),
                               "\" height=\"", Num(kMapBoxHeight), "\" rx=\"6\"");
  // For a missing node `room` is a place in the map's missing list, not in its rooms, so this case
  // must return before the rooms are read.
  if (node.missing) {
    return Str("<rect class=\"missing\" ", rect, "/>\n",
               Text({c.x, c.y + 4}, 0, Str("missing ", layout.Map().missing[node.room].number),
                    "missingtext"));
  }
  const MapRoom& room = layout.Map().rooms[node.room];
  // The title comes first in a group with the box and its words, so that a viewer shows it as
  // hover text over them all.
  std::string out = Str("<g><title>", Xml(RoomHoverText(room), false), "</title>\n<rect class=\"",
                        room.reachable ? "room" : "unreached", "\" ", rect,
                        room.start ? " stroke-width=\"3\"" : "", "/>\n");
  // The caption is broken before it is escaped; a break made afterwards could fall inside an
  // escape.
  const auto [first, second] = TwoLines(room.caption);
  out += Text({c.x, y + 15}, 0, Str(room.number, room.start ? " (start)" : ""), "number");
  out += Text({c.x, y + 32}, 0, Xml(first), "caption");
  if (!second.empty()) out += Text({c.x, y + 47}, 0, Xml(second), "caption");
  return out + "</g>\n";
}

// Takes the exit's place rather than the exit, since RouteOf needs the place to set apart lines
// that share a lane.
std::string Line(const MapLayout& layout, std::size_t index) {
  const MapExit& exit = layout.Map().exits[index];
  const MapRoute route = RouteOf(layout, index);
  std::string points;
  for (const MapPoint& p : route.points)
    points += Str(points.empty() ? "" : " ", Num(p.x), ",", Num(p.y));
  std::string out =
      Str("<polyline class=\"", exit.to_missing ? "tomissing" : "exit", "\" points=\"", points,
          "\"", route.arrow ? " marker-end=\"url(#arrow)\"" : "", "/>\n");
  out += Text(route.from_label.at, route.from_label.align, Xml(exit.words), "words");
  if (!exit.back_words.empty()) {
    out += Text(route.to_label.at, route.to_label.align, Xml(exit.back_words), "words");
  }
  return out;
}

}  // namespace

std::string MapSvg(const MapLayout& layout) {
  // The grid's y grows upwards and the page's downwards, so the top left corner takes the largest
  // y. For a map of one cell both points are the same, and the picture is 190 + 80 = 270 wide and
  // 100 + 80 = 180 high.
  const MapPoint low = CentreOf({layout.Min().x, layout.Max().y});
  const MapPoint high = CentreOf({layout.Max().x, layout.Min().y});
  const double x0 = low.x - kMapCellWidth / 2 - kMargin, y0 = low.y - kMapCellHeight / 2 - kMargin;
  const double w = high.x - low.x + kMapCellWidth + 2 * kMargin;
  const double h = high.y - low.y + kMapCellHeight + 2 * kMargin;
  // The marker's reference point (10, 5) is the arrowhead's tip, so the tip lies on the line's
  // last point, at the edge of the box.
  std::string out =
      Str("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
          "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"",
          Num(w), "\" height=\"", Num(h), "\" viewBox=\"", Num(x0), " ", Num(y0), " ", Num(w), " ",
          Num(h),
          "\">\n<title>World map</title>\n<style>\n"
          "text { font-family: sans-serif; }\n"
          ".number { font-size: 11px; font-weight: bold; }\n"
          ".caption { font-size: 11px; }\n"
          ".words { font-size: 9px; fill: #505050; }\n"
          ".missingtext { font-size: 11px; fill: #d01010; }\n"
          ".room { fill: #fffcf0; stroke: #303030; }\n"
          ".unreached { fill: #e4e4e4; stroke: #a0a0a0; }\n"
          ".missing { fill: white; stroke: #d01010; stroke-dasharray: 4 3; }\n"
          ".exit { fill: none; stroke: #505050; stroke-width: 1.5; }\n"
          ".tomissing { fill: none; stroke: #d01010; stroke-width: 1.5; stroke-dasharray: 6 4; }\n"
          "</style>\n<defs><marker id=\"arrow\" viewBox=\"0 0 10 10\" refX=\"10\" refY=\"5\" "
          "markerWidth=\"8\" markerHeight=\"8\" orient=\"auto-start-reverse\">"
          "<path d=\"M0,0 L10,5 L0,10 z\" fill=\"#505050\"/></marker></defs>\n"
          "<rect x=\"",
          Num(x0), "\" y=\"", Num(y0), "\" width=\"", Num(w), "\" height=\"", Num(h),
          "\" fill=\"white\"/>\n");
  // SVG paints in the order of the text, so the lines come before the boxes. An exit that ends at
  // the node it starts from gets no line.
  for (std::size_t e = 0; e < layout.Map().exits.size(); ++e) {
    const MapExit& exit = layout.Map().exits[e];
    if (layout.FromNode(exit) != layout.ToNode(exit)) out += Line(layout, e);
  }
  for (const MapNode& node : layout.Nodes()) out += Box(layout, node);
  return out + "</svg>\n";
}

}  // namespace fw
