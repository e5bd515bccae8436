#pragma once

#include <string_view>

namespace fw {

// The play input rule by its cases, for every front end that applies it: the play window's
// input line, the terminal player and the page. `typed` is UTF-8 as the player types it;
// `field` the field's text in Windows-1252 when the text is taken, `refusal` the reason when it
// is refused (empty when taken).
struct InputRuleCase {
  std::string_view typed;
  std::string_view field;
  std::string_view refusal;
};

inline constexpr InputRuleCase kInputRuleCases[] = {
    {"get the lamp, n", "GET THE LAMP, N", ""},
    {"NORTH 42", "NORTH 42", ""},
    // e acute, oe, y diaeresis, s caron and z caron have capitals; sharp s and the division sign
    // have none.
    {"caf\xC3\xA9 \xC5\x93uvre \xC3\xBF \xC5\xA1\xC5\xBE \xC3\x9F \xC3\xB7",
     "CAF\xC9 \x8CUVRE \x9F \x8A\x8E \xDF \xF7", ""},
    {"\xE2\x82\xAC 5", "\x80 5", ""},  // the euro sign is a byte of its own
    {"snow \xE2\x98\x83", "", "The character U+2603 cannot be stored in the project files."},
    {"end\x1Aof text", "", "The character U+001A cannot be stored in the project files."},
};

}  // namespace fw
