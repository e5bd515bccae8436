#pragma once

#include <vector>

#include "analysis/finding.h"
#include "analysis/project_words.h"
#include "analysis/speller.h"
#include "database/project.h"

namespace fw {

// The spelling of every text the player reads (player_texts.h): a note for each word of a
// record that neither the dictionary, the game's vocabulary nor the project's own words know,
// once per text and word, with the dictionary's suggestions: "LANTURN, did you mean LANTERN?".
// An object's note names its text: "description: LANTURN, ...". The dictionary is slow to
// suggest, so a check asks it for 40 new words at most, in the order found; the others' notes go
// without ("ZORKMID, not a known word") until a later check with the same speller. Nothing when
// the dictionary cannot be opened. Each note's record holds its word as its text (SpellingWord).
std::vector<Finding> CheckSpelling(const Project& project, Speller& speller,
                                   const ProjectWords& words);
// The same with the project's words as its folder holds them now (none when they cannot be
// read).
std::vector<Finding> CheckSpelling(const Project& project, Speller& speller);

// The unknown word of a spelling note (its record's text), empty for any other finding.
std::string_view SpellingWord(const Finding& finding);

}  // namespace fw
