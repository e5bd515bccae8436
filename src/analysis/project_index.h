#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "database/condacts.h"
#include "database/locations.h"
#include "database/project.h"

namespace fw {

// Every lookup the checks and the map make, built in one pass over each collection, so that no
// check scans a collection per record.
class ProjectIndex {
 public:
  explicit ProjectIndex(const Project& project);

  bool HasLocation(Id n) const { return location_pos_[n] != kNone; }
  // The location play uses for this number (the last one), or nullptr.
  const MGameLocation* Location(Id n) const;
  bool HasObject(Id n) const { return object_pos_[n] != kNone; }
  const GameObject* Object(Id n) const;
  bool IsContainer(Id n) const;
  bool HasMessage(Id n) const { return message_[n]; }
  bool HasIntMessage(Id n) const { return int_message_[n]; }
  bool HasTable(Id n) const { return table_[n]; }
  bool HasWord(WordType type, Id value) const {
    return words_[static_cast<std::size_t>(type) * 65536 + value];
  }
  // The last Noun of a movement value (1 to 14), as the map labels its exits; empty when none.
  std::string_view MovementWord(int slot) const { return movement_words_[slot - 1]; }
  // Whether a data item of this kind, as the entry compiler checks it, names something that
  // exists. Kinds that name nothing (numbers, flags, bulbs) always do.
  bool Accepts(ParamKind kind, WordType word_type, Id value) const;

 private:
  static constexpr std::uint32_t kNone = 0xFFFFFFFF;
  const Project& project_;
  std::vector<std::uint32_t> location_pos_;
  std::vector<std::uint32_t> object_pos_;
  std::vector<bool> message_;
  std::vector<bool> int_message_;
  std::vector<bool> table_;
  std::vector<bool> words_;  // by type and value
  std::array<std::string, kExitCount> movement_words_;
};

}  // namespace fw
