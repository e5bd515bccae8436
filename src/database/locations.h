#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/ids.h"
#include "database/record_splice.h"

namespace fw {

inline constexpr int kExitCount = 14;
// Movement follows the exits of the nouns 1 to 13; slot 14 is kept but never walked.
inline constexpr int kMovementNouns = 13;

struct MGameLocation {
  Id number = 0;
  std::string text;  // Windows-1252; line breaks are CR LF
  // Exits[n - 1] is the exit of the movement noun of value n; 0 is no exit.
  std::array<Id, kExitCount> Exits{};
};

// The locations, in the order of the file and of the editors' sorting.
class Locations {
 public:
  // Position of the last location with this number, or kNotFound.
  std::size_t FindLocation(Id number) const;
  Id NextFreeLocationNumber() const;
  void SortLocations();

  void Append(MGameLocation location) { items_.push_back(std::move(location)); }
  // Position outside the list: nothing changes.
  void RemoveAt(std::size_t pos) {
    if (pos < items_.size()) items_.erase(items_.begin() + static_cast<std::ptrdiff_t>(pos));
  }
  const MGameLocation& At(std::size_t pos) const { return items_[pos]; }
  MGameLocation& At(std::size_t pos) { return items_[pos]; }
  std::size_t Count() const { return items_.size(); }
  const std::vector<MGameLocation>& All() const { return items_; }
  void Clear() { items_.clear(); }
  // Puts back or does again what an edit changed; the records come from this list's own past.
  void Splice(std::size_t pos, std::size_t count, std::span<const MGameLocation> with) {
    SpliceRecords(items_, pos, count, with);
  }

  // Project.Loc.
  Status Parse(std::string_view bytes);
  std::string Serialize() const;

 private:
  std::vector<MGameLocation> items_;
};

}  // namespace fw
