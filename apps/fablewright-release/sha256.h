#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace fw::release {

// SHA-256 of some bytes: what a Content-Security-Policy names an inline script or style by.
std::array<std::uint8_t, 32> Sha256(std::string_view bytes);

}  // namespace fw::release
