#pragma once

#include <QString>

namespace fw::guide {

// Builds the guide's game in DIR/game and runs the desktop program on it, saving into DIR the
// pictures that docs/guide.md shows, each window filled as the guide's step leaves it. False
// when the game or a picture could not be written.
bool SaveGuidePictures(const QString& dir);

}  // namespace fw::guide
