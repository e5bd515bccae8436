#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

// What the earlier stages of a deletion cleared ("the objects"), in order, for the edit's name
// when the deletion itself does not follow.
using ClearedPlaces = std::vector<std::string_view>;

// "Clear word LAMP from the objects and the connections".
std::string ClearedEditName(std::string_view what, const ClearedPlaces& places);

}  // namespace fw
