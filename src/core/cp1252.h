#pragma once

#include <string>
#include <string_view>

#include "core/error.h"
#include "core/expected.h"

namespace fw {

// The byte that ends every text in the binary project files, so no text may hold it.
inline constexpr char kEndOfText = 26;

// Texts are held as Windows-1252 bytes, as the project files store them. These convert at the
// edges: the windows and the terminal speak UTF-8.
std::string Cp1252ToUtf8(std::string_view bytes);

// Fails, naming the first character, when a character has no Windows-1252 byte or is the
// end-of-text byte 26 that the files use as a terminator.
std::expected<std::string, Error> Utf8ToCp1252(std::string_view utf8);

// Decodes the UTF-8 sequence at `pos` to its code point and moves `pos` past it; -1 for a
// malformed sequence (an overlong form, a surrogate, past U+10FFFF, cut short), leaving `pos`
// somewhere within it.
long DecodeUtf8(std::string_view s, std::size_t& pos);

// True when every byte can be stored in a project file text (no byte 26).
bool IsStorableText(std::string_view bytes);

// Letter case of a to z only; every other byte stays as it is.
inline char AsciiUpper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
// The capital of a Windows-1252 small letter that has one there (a to z, the accented letters,
// s and z caron, oe, y diaeresis); every other byte stays as it is.
char Cp1252Capital(char c);

// Equal texts when a to z and A to Z count as the same letters.
bool EqualsIgnoringAsciiCase(std::string_view a, std::string_view b);

}  // namespace fw
