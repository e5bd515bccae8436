#pragma once

#include "core/ids.h"
#include "interpreter/play_context.h"

namespace fw {

// Prints internal message n, ending the row; a missing message prints the not-found text.
void DoIntMess(PlayContext& ctx, Id number);

}  // namespace fw
