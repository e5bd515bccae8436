#pragma once

#include <QLineEdit>
#include <QTreeWidget>
#include <QWidget>
#include <optional>
#include <vector>

#include "core/ids.h"
#include "interpreter/game_state.h"
#include "interpreter/windows/test_unit.h"

namespace fw::qt {

// The game's state beside the play window, after every step: the location, the turn count, flags
// 0 to 30 and the watched ones, the bulbs that are on, where each object is and the last phrase's
// words, with what changed in the last turn in bold. A tool window of the play window, so it can
// be read (and its watch list typed) while the game plays; it never changes the game.
class StateView final : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kNoGame = "No game in play: this window follows the next game";

  explicit StateView(TTestUnit& play);

  // Flags to list besides 0 to 30.
  void SetWatched(std::vector<Id> flags);
  // Reads the game in play anew; the last reading is what the changes are marked against.
  void Update();

  QTreeWidget& Tree() { return *tree_; }
  QLineEdit& WatchEdit() { return *watch_; }

 private:
  // The whole tree anew.
  void Show(const GameStateSnapshot& state);
  // Only the entries whose value or mark differs from `shown`, which the tree shows now and
  // which has the same shape as `state`.
  void ShowChanges(const GameStateSnapshot& shown, const GameStateSnapshot& state);
  void WatchEdited();

  TTestUnit& play_;
  QTreeWidget* tree_;
  QLineEdit* watch_;
  std::vector<Id> watched_;
  std::optional<GameStateSnapshot> last_;
};

}  // namespace fw::qt
