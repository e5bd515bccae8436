#include "session_log.h"

#include <algorithm>

#include "core/cp1252.h"
#include "interpreter/transcript.h"
#include "terminal_text.h"

namespace fw::play {
namespace {

constexpr std::string_view kClearScreen = "\x1b[H\x1b[2J\x1b[3J";

void Put(std::FILE* file, std::string_view text) {
  if (!text.empty()) std::fwrite(text.data(), 1, text.size(), file);
}

}  // namespace

std::string_view AsUtf8(std::string_view cp1252, std::string& buffer) {
  const bool ascii = std::all_of(cp1252.begin(), cp1252.end(),
                                 [](char c) { return static_cast<unsigned char>(c) < 0x80; });
  if (ascii) return cp1252;
  buffer = Cp1252ToUtf8(cp1252);
  return buffer;
}

void SessionLog::Write(std::string_view prefix, std::string_view text, std::string_view on_terminal,
                       bool to_terminal) {
  const auto put_line = [&](std::FILE* file, std::string_view shown) {
    if (file == nullptr) return;
    Put(file, prefix);
    Put(file, shown);
    std::fputc('\n', file);
  };
  if (to_terminal) put_line(t_.terminal, on_terminal);
  put_line(t_.record, text);
  if (t_.capture != nullptr) {
    std::string& line = t_.capture->emplace_back(prefix);
    line += text;
  }
}

// A terminal reads escape sequences as commands; the transcript keeps the text as it is.
void SessionLog::Line(std::string_view text) {
  const std::string_view utf8 = AsUtf8(text, utf8_);
  std::string_view shown = utf8;
  if (t_.terminal_is_tty && HasTerminalControls(text)) shown = shown_ = ForTerminal(text);
  Write({}, utf8, shown, true);
}

// The player's own line is already on the terminal, and the game echoes it anyway.
void SessionLog::Input(std::string_view line) { Write(kInputPrefix, line, {}, false); }

void SessionLog::ClearScreen() {
  if (t_.terminal != nullptr && t_.terminal_is_tty) Put(t_.terminal, kClearScreen);
}

void SessionLog::Beep() {
  if (t_.terminal != nullptr && t_.terminal_is_tty) std::fputc('\a', t_.terminal);
}

void SessionLog::Flush() {
  if (t_.terminal != nullptr) std::fflush(t_.terminal);
}

}  // namespace fw::play
