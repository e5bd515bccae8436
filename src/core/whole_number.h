#pragma once

#include <cstdint>
#include <expected>
#include <string_view>

#include "core/error.h"

namespace fw {

// A decimal whole number with an optional sign, in the signed 32-bit range. Anything else is a
// conversion error whose text names the field: 'X' is not a valid integer value.
std::expected<std::int32_t, Error> ParseWholeNumber(std::string_view text);

// The low 16 bits, which is what the files and fields keep of a converted number.
inline std::uint16_t Low16(std::int64_t value) {
  return static_cast<std::uint16_t>(value & 0xFFFF);
}

}  // namespace fw
