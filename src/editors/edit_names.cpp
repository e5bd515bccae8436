/*
 * Joins the cleared places with " and " behind the item's name, giving one readable edit name.
 */
#include "editors/edit_names.h"

namespace fw {

std::string ClearedEditName(std::string_view what, const ClearedPlaces& places) {
  std::string name = "Clear ";
  name += what;
  name += " from ";
  for (std::size_t i = 0; i < places.size(); ++i) {
    if (i > 0) name += " and ";
    name += places[i];
  }
  return name;
}

}  // namespace fw
