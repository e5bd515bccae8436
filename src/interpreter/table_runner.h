#pragma once

#include "core/ids.h"
#include "database/action_tables.h"
#include "interpreter/play_context.h"

namespace fw {

// ProcessActionTables answers kTableNewText when the run ended with NewText set, else 0.
inline constexpr int kTableNewText = -4;
// ExecuteEntry answers kEntryEndGame or kEntryNewText, else 0.
inline constexpr int kEntryEndGame = -1;
inline constexpr int kEntryNewText = -2;

// A table that runs itself, directly or through others, would otherwise recurse until the stack
// gives out. The run that would be this deep is refused, traced, and ends every run under way as
// DONE would.
inline constexpr int kMaxTableDepth = 100;

// Runs table t: with matching, only the entries whose verb and noun fit flags 16 and 17, and a
// fallback message when none fits; without matching, every entry.
int ProcessActionTables(PlayContext& ctx, Id table, bool matching);

// Runs the entry's items in order until one fails or stops the entry.
int ExecuteEntry(PlayContext& ctx, const MGameTableEntry& entry, bool matching);

}  // namespace fw
