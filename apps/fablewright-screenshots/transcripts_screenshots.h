#pragma once

#include <QString>

#include "database/project.h"

namespace fw::qt {

// Renders the transcripts pane after Run all, with a turn whose reply has changed selected and a
// game played since offered unsaved, into TranscriptsView.png, and the game's state view beside
// the play window after a few moves into StateView.png, in `dir`. It keeps transcripts of its own
// in the project's folder, so give it a copy. Returns false when a file could not be written.
bool SaveTranscriptsScreenshots(Project& project, const QString& dir);

}  // namespace fw::qt
