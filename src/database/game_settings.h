#pragma once

#include <string>
#include <string_view>

#include "core/error.h"
#include "core/ids.h"

namespace fw {

// The three game-wide settings of PROJECT.MSC.
struct GameSettings {
  Id StartLocation = 0;
  Id MaxObjects = 0;
  Id MaxWeight = 0;
};

// Reads the three 16-bit records in order; a short file keeps what was read and fails.
Status ParseSettings(std::string_view bytes, GameSettings& into);
std::string SerializeSettings(const GameSettings& settings);

}  // namespace fw
