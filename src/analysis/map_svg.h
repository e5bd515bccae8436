#pragma once

#include <string>

#include "analysis/map_layout.h"

namespace fw {

// The whole map as an SVG picture, drawn as the workbench draws it at its closest zoom: the
// boxes on their cells, every line along its route with its words at both ends, an arrowhead
// where the way is one way. UTF-8.
std::string MapSvg(const MapLayout& layout);

}  // namespace fw
