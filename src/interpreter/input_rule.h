#pragma once

#include <string>
#include <string_view>

#include "core/error.h"

namespace fw {

// The play input field's rule, the one the play window's input line, the terminal player and the
// page all apply: letters become capitals (the Windows-1252 letters that have a capital too), and
// a text holding a character the project files cannot hold is refused, the reason naming it.
// `typed` is UTF-8; the field's text is Windows-1252, as the game takes it.
std::expected<std::string, Error> FieldText(std::string_view typed);

}  // namespace fw
