#pragma once

namespace fw {

// A place on the author's grid: x grows to the east, y to the north.
struct GridCell {
  int x = 0;
  int y = 0;
  bool operator==(const GridCell&) const = default;
};

}  // namespace fw
