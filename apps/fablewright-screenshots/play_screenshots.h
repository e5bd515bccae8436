#pragma once

#include <QString>
#include <string>
#include <vector>

#include "database/project.h"

namespace fw::qt {

// The sample game's first moves, for a play window in the middle of a game.
inline const std::vector<std::string> kScreenshotMoves = {"north", "get coat", "wear coat"};

// Renders the play window in the middle of a game of `project` (after `moves`) into
// TTestUnit.png in `dir`, and the boxes the game raises into TTestUnit-ANYKEY.png (the first
// key box), TTestUnit-QUIT.png and TTestUnit-END.png (after "quit", answered Yes). A game that
// raises no such box leaves its picture out. Other boxes are answered as a player would (OK,
// No). Returns false when a file could not be written.
bool SavePlayScreenshots(Project& project, const QString& dir,
                         const std::vector<std::string>& moves = kScreenshotMoves);

}  // namespace fw::qt
