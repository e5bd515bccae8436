#pragma once

#include <cstddef>
#include <string_view>

#include "core/ids.h"
#include "database/action_tables.h"

namespace fw {

struct PlayContext;

// Hears the steps of a game as the runner takes them: the coverage of the test games and the
// why-model of a turn are built from these. A game without an observer calls none of them, so
// play with nobody listening costs one pointer test per step. Handlers must not change the game.
class PlayObserver {
 public:
  virtual ~PlayObserver() = default;

  // A game has started, or started again: new flags and bulbs, every object where it starts.
  virtual void GameStarted(const PlayContext& /*ctx*/) {}
  // `phrase` has been parsed into flags 16 to 22 and is about to move the player or run table 3.
  virtual void PhraseParsed(const PlayContext& /*ctx*/, std::string_view /*phrase*/) {}
  // The runner starts entry `place` (from 0) of `table`; `matching` when it was chosen for the
  // phrase's verb and noun. Every start has its end, nested runs (TABLE, DESC) in between.
  virtual void EntryStarted(const PlayContext& /*ctx*/, const MGameTable& /*table*/,
                            std::size_t /*place*/, bool /*matching*/) {}
  // Item `item` (from 0) of the running entry has run; `failed` when it stopped the entry (a
  // condition that did not hold, or an action that failed that way).
  virtual void ItemRan(const PlayContext& /*ctx*/, std::size_t /*item*/,
                       const MGameCondAct& /*condact*/, bool /*failed*/) {}
  virtual void EntryEnded(const PlayContext& /*ctx*/) {}

  // A message of the messages' collection was printed.
  virtual void MessagePrinted(Id /*number*/) {}
  // The player's location was described: the player is there.
  virtual void LocationDescribed(Id /*number*/) {}
  // The player left `from` by exit `direction` (1 to 13).
  virtual void ExitTaken(Id /*from*/, Id /*direction*/) {}
  // The player took object `number`.
  virtual void ObjectTaken(Id /*number*/) {}
};

}  // namespace fw
