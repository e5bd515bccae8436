#pragma once

#include <string>

#include "database/action_tables.h"

namespace fw {

// An entry's items written back in the condact language the compiler reads: each condact's
// catalogue name followed by its data items, all one blank apart ("AT 5 MESSAGE 3"). A code
// outside the catalogue, which only a damaged file holds, is written as "?" and its code.
std::string EntrySourceText(const MGameTableEntry& entry);

// One item the same way ("AT 5").
std::string ItemSourceText(const MGameCondAct& item);

}  // namespace fw
