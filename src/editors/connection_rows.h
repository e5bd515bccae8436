#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "database/locations.h"
#include "database/vocabulary.h"

namespace fw {

// Row k of the connections dialog stands for exit slot k and is labelled by the last Noun of
// value k in vocabulary order (the synonym added last wins); without such a Noun it is dead.
using RowLabels = std::array<std::optional<std::string>, kExitCount>;
RowLabels ConnectionRowLabels(const Vocabulary& vocabulary);

// What a row's destination puts into its exit slot: 0 stays 0 (and a dead row always gives 0),
// a number some location has is taken, anything else is refused and gives 0.
struct RowDestination {
  Id exit = 0;
  bool refused = false;
};
RowDestination DestinationFor(const Locations& locations, bool dead_row, std::int64_t typed);

}  // namespace fw
