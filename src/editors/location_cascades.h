#pragma once

#include "core/ids.h"
#include "database/locations.h"
#include "database/objects.h"

namespace fw {

// What deleting a location would leave pointing at nothing, and how to clear it.

bool ObjectsStartAt(const MGameObject& objects, Id location);
// Every object starting there starts nowhere instead.
void ResetObjectsStartingAt(MGameObject& objects, Id location);

// True when a location with another number has an exit to this one. An exit of the location to
// itself goes with it and needs no question.
bool OtherLocationsLeadTo(const Locations& locations, Id location);
// Clears every exit to the location, in every location.
void BreakLinksToLocation(Locations& locations, Id location);

}  // namespace fw
