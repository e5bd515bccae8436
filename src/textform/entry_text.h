#pragma once

#include <string>
#include <string_view>

#include "core/error.h"
#include "core/expected.h"
#include "database/action_tables.h"
#include "textform/word_names.h"

namespace fw {

// An entry as one line of the text form: verb and noun ("*" for 0, "#" for 65535, else the word or
// the number), a colon, and the items in the condact language, e.g. "GET LAMP: AUTOG DONE". An
// item the language cannot write (a code that is no condact, or data where the condact takes
// none) is written "=" code data1 data2.
void AppendEntryLine(std::string& out, const MGameTableEntry& entry, const WordNames& words);

// Reads what AppendEntryLine writes, the leading blanks already gone. Data items are numbers from
// 0 to 65535; what they name is not looked up, since a loadable project may name things that are
// not there.
std::expected<MGameTableEntry, Error> ReadEntryLine(std::string_view line, const WordNames& words);

}  // namespace fw
