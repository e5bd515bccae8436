#include "interpreter/text_output.h"

namespace fw {

// Still to come: "_" and "&" become the names of the objects the phrase names. Until then the
// text is printed as stored.
void DoIntMess(PlayContext& ctx, Id number) {
  ctx.screen.AddText(ctx.project.int_messages.GetMessageText(number), true);
}

}  // namespace fw
