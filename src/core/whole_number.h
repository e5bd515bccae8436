#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

#include "core/error.h"
#include "core/expected.h"

namespace fw {

// A decimal whole number with an optional sign, in the signed 32-bit range. Anything else is a
// conversion error whose text names the field: 'X' is not a valid integer value. A field longer
// than kQuotedFieldLength is quoted by its start and "...".
inline constexpr std::size_t kQuotedFieldLength = 40;
std::expected<std::int32_t, Error> ParseWholeNumber(std::string_view text);
// That conversion error, for a field that a stricter reader refuses.
std::unexpected<Error> NotAWholeNumber(std::string_view text);

// The low 16 bits, which is what the files and fields keep of a converted number.
inline std::uint16_t Low16(std::int64_t value) {
  return static_cast<std::uint16_t>(value & 0xFFFF);
}

}  // namespace fw
