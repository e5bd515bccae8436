#include "editors/location_cascades.h"

#include <algorithm>

namespace fw {

bool ObjectsStartAt(const MGameObject& objects, Id location) {
  return std::any_of(objects.All().begin(), objects.All().end(),
                     [&](const GameObject& o) { return o.StartLoc == location; });
}

std::size_t ResetObjectsStartingAt(MGameObject& objects, Id location) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < objects.ObjectCount(); ++pos) {
    if (objects.ObjectAt(pos)->StartLoc != location) continue;
    objects.ClearStartLoc(pos);
    ++count;
  }
  return count;
}

bool OtherLocationsLeadTo(const Locations& locations, Id location) {
  return std::any_of(locations.All().begin(), locations.All().end(), [&](const MGameLocation& l) {
    return l.number != location &&
           std::find(l.Exits.begin(), l.Exits.end(), location) != l.Exits.end();
  });
}

std::size_t BreakLinksToLocation(Locations& locations, Id location) {
  std::size_t count = 0;
  for (std::size_t pos = 0; pos < locations.Count(); ++pos) {
    for (Id& exit : locations.At(pos).Exits) {
      if (exit != location) continue;
      exit = 0;
      ++count;
    }
  }
  return count;
}

}  // namespace fw
