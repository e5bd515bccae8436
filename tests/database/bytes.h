#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>

namespace fw::testing {

// File bytes written the way the layouts are given: one value per byte.
inline std::string Bytes(std::initializer_list<int> values) {
  std::string out;
  for (int v : values) out += static_cast<char>(v);
  return out;
}

// A 16-bit value, low byte first.
inline std::string Le(std::uint16_t v) { return Bytes({v & 0xFF, v >> 8}); }

}  // namespace fw::testing
