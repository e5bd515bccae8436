#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "core/ids.h"
#include "database/action_tables.h"
#include "database/project.h"
#include "interpreter/play_observer.h"

namespace fw {

// What the test games reach, gathered as they play, over as many games as it hears: which
// entries were tried and which ran (all their conditions held and their actions began), how
// each condition of an entry came out, which messages were printed, rooms visited, exits taken
// and objects taken. Its tables are laid out from the project's action tables when it is made;
// those must stay as they are while it listens.
class CoverageRecorder final : public PlayObserver {
 public:
  explicit CoverageRecorder(const Project& project);

  void EntryStarted(const PlayContext& ctx, const MGameTable& table, std::size_t place,
                    bool matching) override;
  void ItemRan(const PlayContext& ctx, std::size_t item, const MGameCondAct& condact,
               bool failed) override;
  void EntryEnded(const PlayContext& ctx) override;
  void MessagePrinted(Id number) override { Set(messages_, number); }
  void LocationDescribed(Id number) override { Set(rooms_, number); }
  void ExitTaken(Id from, Id direction) override { Set(exits_, ExitKey(from, direction)); }
  void ObjectTaken(Id number) override { Set(objects_, number); }

  // By the table's place in the project's list and the entry's and item's places, from 0.
  bool EntryTried(std::size_t table, std::size_t place) const;
  bool EntryRan(std::size_t table, std::size_t place) const;
  bool ConditionWasTrue(std::size_t table, std::size_t place, std::size_t item) const;
  bool ConditionWasFalse(std::size_t table, std::size_t place, std::size_t item) const;
  bool MessageWasPrinted(Id number) const { return Get(messages_, number); }
  bool RoomWasVisited(Id number) const { return Get(rooms_, number); }
  bool ExitWasTaken(Id from, Id direction) const { return Get(exits_, ExitKey(from, direction)); }
  bool ObjectWasTaken(Id number) const { return Get(objects_, number); }

 private:
  enum : std::uint8_t { kTried = 1, kRan = 2, kTrue = 1, kFalse = 2 };
  struct Frame {
    std::size_t entry = kNone;  // in entries_; kNone for an entry not laid out
    bool action_began = false;
    bool condition_failed = false;
  };
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
  static std::size_t ExitKey(Id from, Id direction) {
    return (std::size_t{from} << 4) | (direction & 0xF);
  }
  static void Set(std::vector<bool>& bits, std::size_t i) {
    if (i >= bits.size()) bits.resize(i + 1);
    bits[i] = true;
  }
  static bool Get(const std::vector<bool>& bits, std::size_t i) {
    return i < bits.size() && bits[i];
  }
  std::size_t EntryAt(std::size_t table, std::size_t place) const;
  std::uint8_t ItemMarks(std::size_t table, std::size_t place, std::size_t item) const;

  const Project& project_;
  std::vector<std::size_t> table_first_;  // by table: its first entry in entries_, then the end
  std::vector<std::size_t> entry_first_;  // by entry: its first item in items_, then the end
  std::vector<std::uint8_t> entries_;     // kTried, kRan
  std::vector<std::uint8_t> items_;       // kTrue, kFalse
  std::vector<Frame> running_;            // the entries under way, innermost last
  std::vector<bool> messages_, rooms_, exits_, objects_;
};

}  // namespace fw
