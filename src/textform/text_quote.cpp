/*
 * Converts project text between Windows-1252 bytes and quoted UTF-8. AppendQuoted writes the form
 * that ReadQuoted reads, and both work in runs: the stretch between two special characters is
 * converted in one piece, while an escape stands for a single byte and bypasses the conversion.
 * One escape table serves both directions.
 */
#include "textform/text_quote.h"

#include <algorithm>
#include <array>

#include "core/cp1252.h"

namespace fw {
namespace {

constexpr char kHexDigits[] = "0123456789ABCDEF";

// Bytes that Windows-1252 leaves undefined show as nothing, like the controls.
bool IsInvisible(unsigned char byte) {
  return byte < 0x20 || byte == 0x7F || byte == 0x81 || byte == 0x8D || byte == 0x8F ||
         byte == 0x90 || byte == 0x9D;
}

// Letters of the two-letter escapes and the bytes they stand for.
struct Escape {
  char letter;
  char byte;
};
// AppendQuoted looks here just for quotes, backslashes and invisible bytes, so an entry for
// another visible byte would be read but not written.
constexpr std::array<Escape, 5> kEscapes = {
    {{'"', '"'}, {'\\', '\\'}, {'r', '\r'}, {'n', '\n'}, {'t', '\t'}}};

int HexValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// One escape after its backslash at text[pos]; advances pos past it.
std::expected<char, Error> ReadEscape(std::string_view text, std::size_t& pos) {
  if (pos >= text.size()) return Fail("A text ends inside an escape.");
  const char letter = text[pos++];
  for (const Escape& e : kEscapes) {
    if (e.letter == letter) return e.byte;
  }
  // pos is now at the first digit, and both digits must lie inside the text. \x1A gives 1 * 16 +
  // 10 = 26. With a bad digit the whole escape is reported as unknown.
  if (letter == 'x' && pos + 2 <= text.size()) {
    const int high = HexValue(text[pos]);
    const int low = HexValue(text[pos + 1]);
    if (high >= 0 && low >= 0) {
      pos += 2;
      return static_cast<char>(high * 16 + low);
    }
  }
  return Fail(std::string("Unknown escape \\") + letter +
              " (known: \\\" \\\\ \\r \\n \\t and \\x with two hex digits).");
}

bool IsAscii(std::string_view text) {
  return std::all_of(text.begin(), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// Most texts are plain ASCII, the same in both encodings: copied without converting.
void AppendAsUtf8(std::string& out, std::string_view bytes) {
  if (IsAscii(bytes)) {
    out += bytes;
  } else {
    out += Cp1252ToUtf8(bytes);
  }
}

}  // namespace

void AppendQuoted(std::string& out, std::string_view bytes) {
  out += '"';
  std::size_t run = 0;  // start of the bytes not yet written
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    const auto byte = static_cast<unsigned char>(bytes[i]);
    if (!IsInvisible(byte) && byte != '"' && byte != '\\') continue;
    // For the bytes a"b the quote at index 1 first writes out a and moves run to 2; then comes the
    // escape, and b is written after the loop.
    AppendAsUtf8(out, bytes.substr(run, i - run));
    run = i + 1;
    out += '\\';
    const auto named = std::find_if(kEscapes.begin(), kEscapes.end(),
                                    [&](const Escape& e) { return e.byte == bytes[i]; });
    if (named != kEscapes.end()) {
      out += named->letter;
    } else {
      out += 'x';
      out += kHexDigits[byte >> 4];
      out += kHexDigits[byte & 0xF];
    }
  }
  // When the last byte was escaped, run equals the size and this adds nothing.
  AppendAsUtf8(out, bytes.substr(run));
  out += '"';
}

bool IsNumberText(std::string_view text) {
  // A sign alone is no number. +5 counts as one, although ReadNumber refuses it, so it cannot pass
  // for a bare word.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) text.remove_prefix(1);
  return !text.empty() &&
         std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool IsPlainWord(std::string_view bytes) {
  if (bytes.empty() || bytes.starts_with("//") || IsNumberText(bytes)) return false;
  for (char c : bytes) {
    const auto byte = static_cast<unsigned char>(c);
    // 0xA0 is the no-break space and 0xAD the soft hyphen; bare, they would look like a blank or
    // like nothing.
    if (byte == ' ' || byte == 0xA0 || byte == 0xAD || IsInvisible(byte)) return false;
    if (c == '"' || c == '\\' || c == ':' || c == '*' || c == '#' || c == '=') return false;
  }
  return true;
}

std::expected<std::string, Error> BytesOfUtf8(std::string_view utf8) {
  if (IsAscii(utf8)) return std::string(utf8);
  return Utf8ToCp1252(utf8);
}

std::expected<std::string, Error> ReadQuoted(std::string_view text, std::size_t& pos) {
  std::string bytes;
  std::size_t run = ++pos;  // start of the characters not yet converted
  // Escaped bytes must stay out of this conversion: \xE9 gives the byte 0xE9, which alone is not
  // valid UTF-8.
  const auto flush = [&](std::size_t end) -> Status {
    auto converted = BytesOfUtf8(text.substr(run, end - run));
    if (!converted) return std::unexpected(converted.error());
    bytes += *converted;
    return {};
  };
  while (pos < text.size()) {
    const char c = text[pos];
    // Going byte by byte works on UTF-8, because the bytes of a multi-byte character are 0x80 or
    // above and cannot look like a quote or a backslash.
    if (c != '"' && c != '\\') {
      ++pos;
      continue;
    }
    if (const Status s = flush(pos); !s) return std::unexpected(s.error());
    ++pos;
    // The run before the quote is already converted and pos is past the quote, where the caller
    // goes on reading.
    if (c == '"') return bytes;
    const auto escaped = ReadEscape(text, pos);
    if (!escaped) return std::unexpected(escaped.error());
    bytes += *escaped;
    run = pos;
  }
  return Fail("A text has no closing quote.");
}

}  // namespace fw
