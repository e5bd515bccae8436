#pragma once

#include <QString>
#include <string>
#include <vector>

#include "database/project.h"

namespace fw::qt {

// The sample game's first moves, for a play window in the middle of a game.
inline const std::vector<std::string> kScreenshotMoves = {"north", "get coat", "wear coat"};

// Renders the play window in the middle of a game of `project` (after `moves`) and its three
// boxes as the game shows them, into TTestUnit.png, TTestUnit-QUIT.png, TTestUnit-END.png and
// TTestUnit-ANYKEY.png in `dir`. Boxes the game itself opens on the way are answered as a
// player would (OK, No). Returns false when a file could not be written.
bool SavePlayScreenshots(Project& project, const QString& dir,
                         const std::vector<std::string>& moves = kScreenshotMoves);

}  // namespace fw::qt
