#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "database/locations.h"

namespace fw {

// Words that tell rooms apart, one label per text, Windows-1252. Most games open nearly every
// room the same way ("You are in the"), so the opening of two words or more that more than half
// of the texts share, word for word and ignoring case, is left out of the texts that start with
// it; the label is
// then the first few words of what follows. A text that is nothing but that opening keeps its last
// word.
std::vector<std::string> RoomLabels(const std::vector<std::string_view>& texts);
// Where each of those labels starts in its text.
std::vector<std::size_t> RoomLabelStarts(const std::vector<std::string_view>& texts);
// The same, one label per room, from the rooms' texts.
std::vector<std::string> RoomLabelsOf(const std::vector<const MGameLocation*>& rooms);

// The first few words of a text, on one line, with an ellipsis when the text goes on.
std::string FirstWords(std::string_view text);
// The words of a text up to the end of its first sentence, or the first dozen with an ellipsis,
// on one line: what a room is called aloud.
std::string FirstSentence(std::string_view text);

}  // namespace fw
