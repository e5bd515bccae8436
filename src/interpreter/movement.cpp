/*
 * Replaces the location number held in a flag with the one behind the chosen exit, leaving the
 * flag unchanged on every failure.
 */
#include "interpreter/movement.h"

#include "interpreter/play_observer.h"

namespace fw {

int DoConnect(PlayContext& ctx, std::int64_t flag, Id direction) {
  const std::size_t pos = ctx.location_index.Find(ctx.Flag(flag));
  if (pos == kNotFound) {
    ctx.trace("error occurred retreiving location from list in DoConnect");
    return kConnectNoLocation;
  }
  // Slot 14 and anything beyond are never walked.
  if (direction < 1 || direction > kMovementNouns) return kConnectNoExit;
  const Id destination = ctx.project.locations.At(pos).Exits[direction - 1];
  if (destination == 0) return kConnectNoExit;
  // Reported before SetFlag, while the flag still holds the location being left; moves through
  // other flags go unreported.
  if (ctx.observer != nullptr && flag == kFlagLocation) {
    ctx.observer->ExitTaken(ctx.Flag(flag), direction);
  }
  ctx.SetFlag(flag, destination);
  return kConnectMoved;
}

}  // namespace fw
