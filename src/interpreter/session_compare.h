#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fw {

// A session's turns, in the lines a transcript holds: the opening (turn 0) up to the first typed
// line, then each typed line ("> ...") with the rows it caused, up to the next. Answers to the
// game's boxes are typed lines too, so each is a turn of its own. The first row of every turn.
std::vector<std::size_t> TurnStarts(const std::vector<std::string>& rows);

// How one turn came out in a replay, against the same turn before.
struct TurnDifference {
  std::size_t turn = 0;
  std::size_t first_changed = 0;  // the first row of the replay the turn did not have before
  std::size_t added = 0;          // rows of the replay's turn that the turn before lacks
  std::size_t removed = 0;        // rows of the turn before that the replay's turn lacks

  friend bool operator==(const TurnDifference&, const TurnDifference&) = default;
};

struct SessionDifference {
  std::vector<bool> changed;          // by row of the replay: the row is new at its turn
  std::vector<TurnDifference> turns;  // the turns that came out differently, in order
};

// Compares a replay with the session before it, turn by turn: a turn's rows are matched as a
// line diff would (the longest common run of rows), so that one new row amid the same ones is
// the only row marked. A turn the session before did not reach has every row new; turns of the
// session before that the replay did not reach are not differences of the replay.
SessionDifference CompareSessions(const std::vector<std::string>& before,
                                  const std::vector<std::string>& after);

}  // namespace fw
