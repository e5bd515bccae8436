// Handlers for messages, object lists, colours, the key box and the beep.
#include "interpreter/condact_groups.h"
#include "interpreter/play_context.h"

namespace fw {

void RegisterTextActions(Dispatcher& /*dispatcher*/) {}

}  // namespace fw
