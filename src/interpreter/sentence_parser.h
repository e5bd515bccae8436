#pragma once

#include <string>
#include <string_view>

#include "interpreter/play_context.h"
#include "interpreter/word_index.h"

namespace fw {

// ProcessPhrase answers kPhraseEndsLine when the player moved or the phrase left NewText set:
// the final phrase of the line is then dropped.
inline constexpr int kPhraseEndsLine = 30000;

// Runs a whole input line: phrase by phrase, table 2 after each.
void ProcessSentence(PlayContext& ctx, std::string_view line);
// Moves the player or runs table 3 for one phrase of known words separated by blanks.
int ProcessPhrase(PlayContext& ctx, std::string_view phrase);
// Sets flags 16 to 22 from the phrase's words.
void ParsePhrase(PlayContext& ctx, std::string_view phrase);

// The two text passes of ProcessSentence, exposed for their own tests. NormaliseLine keeps
// letters only, in capitals, and turns separators and conjunctions into THEN; CollapseWords drops
// repeated THENs, empty words and a last word that repeats the one before it.
std::string NormaliseLine(const WordIndex& words, std::string_view line);
std::string CollapseWords(std::string_view normalised);

}  // namespace fw
