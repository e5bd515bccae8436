#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/prompter.h"
#include "database/action_tables.h"
#include "database/vocabulary.h"
#include "database/word_texts.h"

namespace fw {

// The verb or noun an entry is keyed by, from its box: "*" is 0, "#" is 65535, and any other text
// is the value of the word with that text (65535 when there is none).
Id EntryWordValue(const Vocabulary& vocabulary, std::string_view text);
// The other way: "*", "#", or the text of the word (empty when there is none).
std::string EntryWordText(Id value, WordType type, const WordTexts& words);

// The checks of the verb and noun boxes: "*", "#" or a word of the box's type. The refusal, if
// the box does not pass.
std::optional<MessageBox> CheckVerbBox(const Vocabulary& vocabulary, std::string_view text);
std::optional<MessageBox> CheckNounBox(const Vocabulary& vocabulary, std::string_view text);

// An entry as the editor lists it, one line per item: the verb and noun columns (filled on the
// first line only), the condact's name and its data, each column 10 wide and one blank apart.
std::vector<std::string> EntryListingLines(const MGameTableEntry& entry, const WordTexts& words);

// The two labels of the actions window for a table number.
std::string CurrentTableLabel(Id table);
std::string UsageLabel(Id table);

}  // namespace fw
