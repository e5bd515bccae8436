#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace fw {

// How texts split into words, for the spelling and the counts. Texts are Windows-1252 bytes.

// A letter of Windows-1252: a to z, A to Z, and the accented and other letters it holds.
bool IsCp1252Letter(char c);

// Each word to spell in `text`, in order: a run of letters, which may hold an apostrophe (' or
// the typographic one) between two letters ("don't"). A run that touches a digit ("2nd", "A3")
// is a code, not a word, and is left out.
void ForEachSpellWord(std::string_view text, const std::function<void(std::string_view)>& visit);

// Words as a reader counts them: runs of characters between blanks and line breaks that hold at
// least one letter or digit ("--" is no word, "brass-bound" is one).
std::size_t CountWords(std::string_view text);

// Characters the player reads: every character but the line breaks (CR, LF).
std::size_t CountCharacters(std::string_view text);

}  // namespace fw
