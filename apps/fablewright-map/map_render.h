#pragma once

#include <string>

#include "analysis/world_map.h"
#include "core/error.h"
#include "core/expected.h"

namespace fw::map {

// The map as a Graphviz graph in the DOT language: every box pinned to its grid cell, in points,
// for Graphviz's "nop" layout to route the lines and draw (`neato -n`). UTF-8.
std::string RenderDot(const WorldMap& map);
// The map laid out and drawn by Graphviz as SVG.
std::expected<std::string, Error> RenderSvg(const WorldMap& map);

}  // namespace fw::map
