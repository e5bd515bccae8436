#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "core/ids.h"
#include "core/trace_sink.h"
#include "database/action_tables.h"
#include "database/entry_tokens.h"
#include "database/project.h"

namespace fw {

// Longest entry text the compiler takes; a longer one is refused as a whole.
inline constexpr std::size_t kMaxEntryText = 255;

// Compiles an entry's text (condact names and their data items) into a new entry for this verb
// and noun, checking every item against the project and tracing each step. On failure answers no
// entry and sets error_position to the 1-based token position where compiling stopped; on
// success error_position is 0. The project is never changed. A text without tokens gives an
// entry without items.
std::optional<MGameTableEntry> CompileEntry(const Project& project, TraceSink& trace,
                                            std::string_view text, Id verb, Id noun,
                                            int& error_position);

// Builds the entry from tokens that CompileEntry's checks accepted, tracing each condact added.
// Data items are stored as their low 16 bits.
MGameTableEntry BuildEntry(TraceSink& trace, const std::vector<MGameInputWord>& tokens, Id verb,
                           Id noun);

}  // namespace fw
