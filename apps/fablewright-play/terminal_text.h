#pragma once

#include <string>
#include <string_view>

namespace fw::play {

// Windows-1252 text in UTF-8, as a terminal may be given it: every control character other than
// tab and the line ends (the C0 codes, DEL, and the C1 codes that the five bytes Windows-1252
// leaves undefined become) is written as a visible escape such as \x1B. So a project's texts
// cannot retitle, clear or recolour the author's terminal. Files get the text as it is.
std::string ForTerminal(std::string_view cp1252);

// Whether ForTerminal would escape anything in the text.
bool HasTerminalControls(std::string_view cp1252);

}  // namespace fw::play
