// Handlers for flags, bulbs, numbers, movement of location flags and the carrying limits.
#include "interpreter/condact_groups.h"
#include "interpreter/play_context.h"

namespace fw {

void RegisterFlagActions(Dispatcher& /*dispatcher*/) {}

}  // namespace fw
