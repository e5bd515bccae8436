#pragma once

#include <cstdint>

#include "core/ids.h"
#include "interpreter/play_context.h"

namespace fw {

inline constexpr int kConnectMoved = 30000;
inline constexpr int kConnectNoExit = -4;
inline constexpr int kConnectNoLocation = 0;

// Follows exit `direction` (1 to 13) from the location held in flag `flag`; on kConnectMoved the
// flag holds the destination, which need not exist as a location.
int DoConnect(PlayContext& ctx, std::int64_t flag, Id direction);

}  // namespace fw
