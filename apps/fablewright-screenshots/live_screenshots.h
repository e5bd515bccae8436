#pragma once

#include <QString>

#include "database/project.h"

namespace fw::qt {

// Renders the live game pane into LivePlayView.png in `dir`: a few turns of the game, then an
// edit of a copy of the project (a message's text and a word gone) replayed, its rows marked and
// its differences listed. The project itself is left as it was. False when the file could not be
// written.
bool SaveLiveScreenshot(const Project& project, const QString& dir);

}  // namespace fw::qt
