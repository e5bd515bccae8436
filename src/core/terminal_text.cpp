/*
 * Makes text printable on a terminal by replacing control characters with visible escapes, along
 * two paths. Windows-1252 text is judged byte by byte and converted to UTF-8 afterwards. UTF-8
 * text is judged by decoded code point, because bytes from 0x80 to 0x9F occur there as ordinary
 * continuation bytes.
 */
#include "core/terminal_text.h"

#include <algorithm>
#include <array>

#include "core/cp1252.h"

namespace fw {
namespace {

constexpr std::array<unsigned char, 5> kUndefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool IsControl(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b < 0x20) return c != '\t' && c != '\n' && c != '\r';
  return b == 0x7F || std::find(kUndefined.begin(), kUndefined.end(), b) != kUndefined.end();
}

bool IsControlOrLineEnd(char c) { return IsControl(c) || c == '\n' || c == '\r'; }

constexpr std::string_view kHex = "0123456789ABCDEF";

void AppendEscape(std::string& out, unsigned char b) {
  out += "\\x";
  // High four bits first: 0x9D gives '9', then 'D'.
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

template <typename Escaped>
std::string Shown(std::string_view cp1252, Escaped escaped) {
  std::string shown;
  shown.reserve(cp1252.size());
  for (const char c : cp1252) {
    if (escaped(c)) {
      AppendEscape(shown, static_cast<unsigned char>(c));
    } else {
      shown += c;
    }
  }
  // Converting last is harmless to the escapes, which are pure ASCII.
  return Cp1252ToUtf8(shown);
}

}  // namespace

bool HasTerminalControls(std::string_view cp1252) {
  return std::any_of(cp1252.begin(), cp1252.end(), IsControl);
}

std::string ForTerminal(std::string_view cp1252) { return Shown(cp1252, IsControl); }

std::string OneLineForTerminal(std::string_view cp1252) {
  return Shown(cp1252, IsControlOrLineEnd);
}

std::string Utf8ForTerminal(std::string_view utf8, bool one_line) {
  std::string shown;
  shown.reserve(utf8.size());
  for (std::size_t at = 0; at < utf8.size();) {
    std::size_t next = at;
    const long cp = DecodeUtf8(utf8, next);
    if (cp < 0) {
      // A byte that is no part of valid UTF-8 stands for itself; the next is read afresh.
      AppendEscape(shown, static_cast<unsigned char>(utf8[at]));
      ++at;
      continue;
    }
    if (cp < 0x80) {
      const char c = static_cast<char>(cp);
      // A carriage return is escaped even in multi-line text, unlike in ForTerminal: alone it
      // would let later text overprint the line.
      if (one_line ? IsControlOrLineEnd(c) : IsControl(c) || c == '\r') {
        AppendEscape(shown, static_cast<unsigned char>(c));
      } else {
        shown += c;
      }
    } else if (cp < 0xA0) {  // the C1 controls
      // One escape per code point, not per byte: U+009B, stored as C2 9B, becomes \x9B.
      AppendEscape(shown, static_cast<unsigned char>(cp));
    } else {
      shown.append(utf8.substr(at, next - at));
    }
    at = next;
  }
  return shown;
}

}  // namespace fw
