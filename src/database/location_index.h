#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ids.h"
#include "database/locations.h"

namespace fw {

// Where each location number is in the project's list, as Locations::FindLocation finds it (the
// last location with the number), for whoever looks up many while the list stays as it is: a game
// at every move and description, the project index for the rooms play uses.
class LocationIndex {
 public:
  void Build(const Locations& locations) {
    const auto& all = locations.All();
    Id highest = 0;
    for (const MGameLocation& l : all) highest = l.number > highest ? l.number : highest;
    pos_.assign(all.empty() ? 0 : std::size_t{highest} + 1, kNone);
    for (std::size_t i = 0; i < all.size(); ++i) {
      pos_[all[i].number] = static_cast<std::uint32_t>(i);
    }
  }
  // Position of the location with this number, or kNotFound.
  std::size_t Find(Id number) const {
    if (number >= pos_.size() || pos_[number] == kNone) return kNotFound;
    return pos_[number];
  }

 private:
  static constexpr std::uint32_t kNone = UINT32_MAX;
  std::vector<std::uint32_t> pos_;
};

}  // namespace fw
