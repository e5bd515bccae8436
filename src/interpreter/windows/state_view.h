#pragma once

#include <QLineEdit>
#include <QTreeWidget>
#include <QWidget>
#include <functional>
#include <optional>
#include <vector>

#include "core/ids.h"
#include "interpreter/game_state.h"
#include "interpreter/turn_why.h"
#include "interpreter/windows/test_unit.h"

namespace fw::qt {

// The game's state beside the play window, after every step: the location, the turn count, flags
// 0 to 30 and the watched ones, the bulbs that are on, where each object is and the last phrase's
// words, with what changed in the last turn in bold; last, "Why": the entries that fit the last
// phrase, why each did not run and what the one that ran did. A tool window of the play window, so
// it can be read (and its watch list typed) while the game plays; it never changes the game.
class StateView final : public QWidget {
  Q_OBJECT

 public:
  static constexpr const char* kNoGame = "No game in play: this window follows the next game";

  explicit StateView(TTestUnit& play);

  // The game it reads from now on: `game` answers it (nullptr while none is in play), `source`
  // calls Update after each of its steps, and `caption` names it in the title ("live game").
  // The play window's game again when the play window next opens.
  void Follow(const QObject* source, std::function<const PlayContext*()> game,
              const QString& caption);
  void FollowPlayWindow();
  bool Follows(const QObject* source) const { return source == source_; }

  // Flags to list besides 0 to 30.
  void SetWatched(std::vector<Id> flags);
  // Reads the game in play anew; the last reading is what the changes are marked against.
  void Update();

  QTreeWidget& Tree() { return *tree_; }
  QLineEdit& WatchEdit() { return *watch_; }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // The whole tree anew.
  void Show(const GameStateSnapshot& state);
  // Only the entries whose value or mark differs from `shown`, which the tree shows now and
  // which has the same shape as `state`.
  void ShowChanges(const GameStateSnapshot& shown, const GameStateSnapshot& state);
  void WatchEdited();
  // The section "Why" after the state's sections, read anew from the why-model.
  void ShowWhy(std::size_t at);

  TTestUnit& play_;
  const QObject* source_;
  std::function<const PlayContext*()> game_;
  QTreeWidget* tree_;
  QLineEdit* watch_;
  std::vector<Id> watched_;
  std::optional<GameStateSnapshot> last_;
  WhyRecorder why_;
};

}  // namespace fw::qt
