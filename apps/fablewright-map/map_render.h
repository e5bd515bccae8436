#pragma once

#include <expected>
#include <string>

#include "analysis/world_map.h"
#include "core/error.h"

namespace fw::map {

// The map as a Graphviz graph in the DOT language, before layout: rooms pinned to their grid
// cells, the rest left to the layout engine it names (neato). UTF-8.
std::string RenderDot(const WorldMap& map);
// The map laid out and drawn by Graphviz as SVG.
std::expected<std::string, Error> RenderSvg(const WorldMap& map);

}  // namespace fw::map
