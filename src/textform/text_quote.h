#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "core/error.h"
#include "core/expected.h"

namespace fw {

// A text of the project (Windows-1252 bytes) as one quoted piece of the UTF-8 text form: quotes
// and backslashes escaped, CR, LF and tab as \r \n \t, every other byte without a visible
// character as \xHH. Callers split texts at CR LF themselves, so a piece reads as a line.
void AppendQuoted(std::string& out, std::string_view bytes);

// Digits with an optional sign: what the text form reads as a number where a word may stand.
bool IsNumberText(std::string_view text);

// A whole word that can stand without quotes: printable, no blank, nothing the text form gives
// a meaning of its own (quotes, backslash, colon, '*', '#', '=', a leading "//"), and not a
// number.
bool IsPlainWord(std::string_view bytes);

// Utf8ToCp1252, with plain ASCII taken as it is.
std::expected<std::string, Error> BytesOfUtf8(std::string_view utf8);

// Reads a quoted piece starting at text[pos] == '"', leaving pos after the closing quote.
// Answers the bytes, or why it cannot: a bad escape, no closing quote, or a character that has no
// Windows-1252 byte.
std::expected<std::string, Error> ReadQuoted(std::string_view text, std::size_t& pos);

}  // namespace fw
