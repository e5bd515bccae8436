/*
 * Finds control bytes in Windows-1252 text and rewrites them as visible escapes so that a terminal
 * does not act on them, keeping tab, line feed and carriage return.
 */
#include "terminal_text.h"

#include <algorithm>
#include <array>

#include "core/cp1252.h"

namespace fw::play {
namespace {

constexpr std::array<unsigned char, 5> kUndefined = {0x81, 0x8D, 0x8F, 0x90, 0x9D};

bool IsControl(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b < 0x20) return c != '\t' && c != '\n' && c != '\r';
  return b == 0x7F || std::find(kUndefined.begin(), kUndefined.end(), b) != kUndefined.end();
}

}  // namespace

bool HasTerminalControls(std::string_view cp1252) {
  return std::any_of(cp1252.begin(), cp1252.end(), IsControl);
}

std::string ForTerminal(std::string_view cp1252) {
  constexpr std::string_view kHex = "0123456789ABCDEF";
  std::string shown;
  shown.reserve(cp1252.size());
  for (const char c : cp1252) {
    if (!IsControl(c)) {
      shown += c;
      continue;
    }
    const auto b = static_cast<unsigned char>(c);
    // Byte 0x1B becomes the four characters \x1B: high half 1, low half B.
    shown += "\\x";
    shown += kHex[b >> 4];
    shown += kHex[b & 0xF];
  }
  // Conversion comes last, since IsControl judges single Windows-1252 bytes.
  return Cp1252ToUtf8(shown);
}

}  // namespace fw::play
