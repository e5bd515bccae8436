#pragma once

#include <cstddef>
#include <cstdint>

namespace fw {

// Every number in a game (locations, objects, messages, tables, word values, flags) is 16 bits.
using Id = std::uint16_t;

// What a lookup answers when it finds nothing.
inline constexpr Id kNotFound = 65535;

// Collections hold at most this many records; numbers run from 1 to it.
inline constexpr Id kMaxRecords = 65500;
inline constexpr std::size_t kMaxNumber = kMaxRecords;

}  // namespace fw
