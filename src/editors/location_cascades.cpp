/*
 * Finds and clears the references to a location that is to be deleted: objects that start there
 * and exits that lead there. Tests and changes are separate functions, which lets a caller ask in
 * between.
 */
#include "editors/location_cascades.h"

#include <algorithm>

namespace fw {

bool ObjectsStartAt(const MGameObject& objects, Id location) {
  return std::any_of(objects.All().begin(), objects.All().end(),
                     [&](const GameObject& o) { return o.StartLoc == location; });
}

void ResetObjectsStartingAt(MGameObject& objects, Id location) {
  for (std::size_t pos = 0; pos < objects.ObjectCount(); ++pos) {
    if (objects.ObjectAt(pos)->StartLoc == location) objects.ClearStartLoc(pos);
  }
}

bool OtherLocationsLeadTo(const Locations& locations, Id location) {
  return std::any_of(locations.All().begin(), locations.All().end(), [&](const MGameLocation& l) {
    return l.number != location &&
           std::find(l.Exits.begin(), l.Exits.end(), location) != l.Exits.end();
  });
}

void BreakLinksToLocation(Locations& locations, Id location) {
  for (std::size_t pos = 0; pos < locations.Count(); ++pos) {
    auto& exits = locations.At(pos).Exits;
    // Replaces every match, the location's own exits included: for location 5, exits 5, 0, 5
    // become 0, 0, 0.
    std::replace(exits.begin(), exits.end(), location, Id{0});
  }
}

}  // namespace fw
