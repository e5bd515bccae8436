#pragma once

#include <string>
#include <string_view>

#include "core/ids.h"
#include "interpreter/play_context.h"

namespace fw {

// Prints internal message n, ending the row; a missing message prints the not-found text. Each
// "_" becomes the name of the object the phrase's first noun and adjective name, each "&" that of
// the second noun and adjective; a placeholder no object answers stays as it is.
void DoIntMess(PlayContext& ctx, Id number);

// The text DoIntMess would print for `text`, without printing it.
std::string SubstituteObjectNames(const PlayContext& ctx, std::string_view text);

// An object's name as it reads after "the": a leading "A", "AN" or "SOME" (any case) and the
// blank after it are dropped. "a brass lamp" gives "brass lamp"; "lamp" stays "lamp".
std::string_view NameWithoutArticle(std::string_view short_name);

}  // namespace fw
