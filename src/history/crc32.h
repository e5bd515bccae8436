#pragma once

#include <cstdint>
#include <string_view>

namespace fw {

// The CRC-32 of zlib and PNG (reflected, polynomial 0xEDB88320); `crc` carries on from the
// bytes before.
std::uint32_t Crc32(std::string_view bytes, std::uint32_t crc = 0);

}  // namespace fw
