#pragma once

#include <string>
#include <string_view>

namespace fw {

// A text as character data of XML or HTML, also inside a quoted attribute: what would be read
// as markup is written as its entity, so that a text always stays text.
std::string MarkupText(std::string_view text);

}  // namespace fw
