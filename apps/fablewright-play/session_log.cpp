#include "session_log.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

#include "core/cp1252.h"
#include "core/terminal_text.h"
#include "interpreter/transcript.h"

namespace fw::play {
namespace {

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J\x1b[3J";
constexpr std::size_t kBlock = 1 << 16;

void WriteOut(std::string& pending, std::FILE* file) {
  if (file != nullptr && !pending.empty()) std::fwrite(pending.data(), 1, pending.size(), file);
  pending.clear();
}

// Eight bytes at a time: every row the game prints passes through here.
bool IsAscii(std::string_view text) {
  constexpr std::uint64_t kHighBits = 0x8080808080808080ULL;
  std::size_t i = 0;
  // A byte above 0x7F has its top bit set, so one mask tests eight; a 20-byte text takes two words
  // and leaves four bytes for all_of.
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if ((word & kHighBits) != 0) return false;
  }
  return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(i), text.end(),
                     [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

}  // namespace

// The result points into either cp1252 or buffer, so it is valid only while both stay unchanged.
std::string_view AsUtf8(std::string_view cp1252, std::string& buffer) {
  if (IsAscii(cp1252)) return cp1252;
  buffer = Cp1252ToUtf8(cp1252);
  return buffer;
}

SessionLog::~SessionLog() { WritePending(); }

void SessionLog::Put(std::string& pending, std::FILE* file, std::string_view text) {
  if (file == nullptr) return;
  pending += text;
  if (pending.size() >= kBlock) WriteOut(pending, file);
}

// One copy of each part into place: three appends cost more than the copying. A line's own
// carriage return at its end gets a second one, as a transcript writes it.
void SessionLog::PutLine(std::string& pending, std::FILE* file, std::string_view prefix,
                         std::string_view text) {
  if (file == nullptr) return;
  const std::string_view end = text.ends_with('\r') ? "\r\n" : "\n";
  const std::size_t at = pending.size();
  const std::size_t size = at + prefix.size() + text.size() + end.size();
  pending.resize_and_overwrite(size, [&](char* buffer, std::size_t) {
    char* out = buffer + at;
    if (!prefix.empty())
      out = static_cast<char*>(std::memcpy(out, prefix.data(), prefix.size())) + prefix.size();
    if (!text.empty())
      out = static_cast<char*>(std::memcpy(out, text.data(), text.size())) + text.size();
    std::memcpy(out, end.data(), end.size());
    return size;
  });
  if (pending.size() >= kBlock) WriteOut(pending, file);
}

void SessionLog::WritePending() {
  WriteOut(to_terminal_, t_.terminal);
  WriteOut(to_record_, t_.record);
}

void SessionLog::Write(std::string_view prefix, std::string_view text, std::string_view on_terminal,
                       bool to_terminal) {
  if (to_terminal) PutLine(to_terminal_, t_.terminal, {}, on_terminal);
  PutLine(to_record_, t_.record, prefix, text);
  if (t_.capture != nullptr) {
    std::string& line = t_.capture->emplace_back(prefix);
    line += text;
  }
}

// A terminal reads escape sequences as commands; the transcript keeps the text as it is, with
// the escape before a line that would be read as a typed or header line.
void SessionLog::Line(std::string_view text) {
  const std::string_view utf8 = AsUtf8(text, utf8_);
  std::string_view shown = utf8;
  if (t_.terminal_is_tty && HasTerminalControls(text)) shown = shown_ = ForTerminal(text);
  const std::string_view escape =
      OutputNeedsEscape(utf8) ? std::string_view(&kEscape, 1) : std::string_view();
  Write(escape, utf8, shown, true);
}

// The player's own line is already on the terminal, and the game echoes it anyway.
void SessionLog::Input(std::string_view line) { Write(kInputPrefix, line, {}, false); }

void SessionLog::ClearScreen() {
  if (t_.terminal_is_tty) Put(to_terminal_, t_.terminal, kClearScreen);
}

void SessionLog::Beep() {
  if (t_.terminal_is_tty) Put(to_terminal_, t_.terminal, "\a");
}

void SessionLog::Flush() {
  WritePending();
  if (t_.terminal != nullptr) std::fflush(t_.terminal);
}

}  // namespace fw::play
