#pragma once

#include <cstddef>
#include <string>

#include "core/ids.h"
#include "database/action_tables.h"
#include "database/word_texts.h"

namespace fw {

// An entry as an author finds it in the actions window: "table 3, entry 37, KINDLE LAMP", the
// entry counted from 1, "*" and "#" for any word, a number no word has in brackets.
std::string EntryHeading(Id table, std::size_t place, const MGameTableEntry& entry,
                         const WordTexts& words);
// The same, looking the two words up in the vocabulary: for a few entries, where building the
// word texts would cost more than the look-ups.
std::string EntryHeading(Id table, std::size_t place, const MGameTableEntry& entry,
                         const Vocabulary& vocabulary);

}  // namespace fw
