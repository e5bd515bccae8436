// Handlers for taking, dropping, wearing, containers and the AUTO actions.
#include "interpreter/condact_groups.h"
#include "interpreter/play_context.h"

namespace fw {

void RegisterObjectActions(Dispatcher& /*dispatcher*/) {}

}  // namespace fw
