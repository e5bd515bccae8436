#pragma once

#include <string>
#include <string_view>

namespace fw {

// Windows-1252 text in UTF-8, as a terminal may be given it: every control character other than
// tab and the line ends (the C0 codes, DEL, and the C1 codes that the five bytes Windows-1252
// leaves undefined become) is written as a visible escape such as \x1B. So a project's texts
// cannot retitle, clear or recolour the author's terminal. Files get the text as it is.
std::string ForTerminal(std::string_view cp1252);

// The same for a text that must stay on its one line (a report's line): its line ends are
// escaped too.
std::string OneLineForTerminal(std::string_view cp1252);

// A UTF-8 text (a message that quotes what was read) shown the same way: its C0 and C1
// controls and DEL as escapes of their code points, and any byte that is no part of valid UTF-8
// as an escape of itself. Its line feeds stay unless it must keep to one line.
std::string Utf8ForTerminal(std::string_view utf8, bool one_line);

// Whether ForTerminal would escape anything in the text.
bool HasTerminalControls(std::string_view cp1252);

}  // namespace fw
