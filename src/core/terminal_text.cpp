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
  out += kHex[b >> 4];
  out += kHex[b & 0xF];
}

// The length of the valid UTF-8 sequence at `at`, or 0.
std::size_t SequenceLength(std::string_view s, std::size_t at) {
  const std::size_t left = s.size() - at;
  std::size_t length = 0;
  char32_t cp = 0;
  const auto lead = static_cast<unsigned char>(s[at]);
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
    cp = lead & 0x1F;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    cp = lead & 0x0F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    cp = lead & 0x07;
  }
  if (length == 0 || left < length) return 0;
  for (std::size_t i = 1; i < length; ++i) {
    const auto next = static_cast<unsigned char>(s[at + i]);
    if ((next & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (next & 0x3F);
  }
  constexpr char32_t kShortest[] = {0, 0, 0x80, 0x800, 0x10000};
  if (cp < kShortest[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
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
    const auto b = static_cast<unsigned char>(utf8[at]);
    if (b < 0x80) {
      if (one_line ? IsControlOrLineEnd(utf8[at]) : IsControl(utf8[at]) || utf8[at] == '\r') {
        AppendEscape(shown, b);
      } else {
        shown += utf8[at];
      }
      ++at;
      continue;
    }
    const std::size_t length = SequenceLength(utf8, at);
    if (length == 0) {
      AppendEscape(shown, b);
      ++at;
      continue;
    }
    // U+0080 to U+009F, the C1 controls, are the two bytes C2 80 to C2 9F.
    const auto second = static_cast<unsigned char>(utf8[at + 1]);
    if (b == 0xC2 && second < 0xA0) {
      AppendEscape(shown, second);
    } else {
      shown.append(utf8.substr(at, length));
    }
    at += length;
  }
  return shown;
}

}  // namespace fw
