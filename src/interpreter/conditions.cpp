// Handlers for the 32 conditions, codes 1 to 32.
#include "interpreter/condact_groups.h"
#include "interpreter/play_context.h"

namespace fw {

void RegisterConditions(Dispatcher& /*dispatcher*/) {}

}  // namespace fw
