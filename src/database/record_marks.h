#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_set>

#include "core/ids.h"

namespace fw {

// Records a view marks with a short note beside them, such as the entries no test game ran and
// the rooms none visited. The index and the map are given these and draw them; they decide
// nothing about them.
struct RecordMarks {
  std::string entry_note;                     // "never run"
  std::string location_note;                  // "never visited"
  std::unordered_set<std::uint64_t> entries;  // by EntryKey
  std::unordered_set<Id> locations;

  static std::uint64_t EntryKey(Id table, std::size_t place) {
    return (std::uint64_t{table} << 32) | static_cast<std::uint32_t>(place);
  }
  bool HasEntry(Id table, std::size_t place) const {
    return entries.contains(EntryKey(table, place));
  }
  bool HasLocation(Id number) const { return locations.contains(number); }
  bool Empty() const { return entries.empty() && locations.empty(); }
};

}  // namespace fw
