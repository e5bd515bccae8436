/*
 * Converts recorded sessions between a file's text and one held form, in which an output line that
 * could be mistaken for another kind starts with a backslash. For reading, ParseTranscriptHead
 * checks the whole text and finds the settings and the offset of the session; TranscriptBody then
 * cuts lines from that offset and ParseTranscript collects them. TranscriptText goes the other way
 * and settles whether escapes are declared before it writes the header and the lines. Both must be
 * written with the same escaped flag, or backslashes are read back wrongly.
 */
#include "interpreter/transcript.h"

#include <algorithm>
#include <charconv>
#include <limits>

namespace fw {
namespace {

// Where the first byte sequence that is not UTF-8 starts, or npos.
std::size_t FirstInvalidUtf8(std::string_view text) {
  std::size_t i = 0;
  while (i < text.size()) {
    const auto lead = static_cast<unsigned char>(text[i]);
    const std::size_t length = lead < 0x80           ? 1
                               : (lead >> 5) == 0x6  ? 2
                               : (lead >> 4) == 0xE  ? 3
                               : (lead >> 3) == 0x1E ? 4
                                                     : 0;
    // C0 and C1 could only start an overlong form of an ASCII character, and a lead above F4 a
    // code point past U+10FFFF. A sequence cut off by the end of the text stops here, before the
    // loop below reads its bytes.
    if (length == 0 || lead == 0xC0 || lead == 0xC1 || lead > 0xF4 || i + length > text.size())
      return i;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

template <typename Number>
bool ReadNumber(std::string_view text, Number low, Number high, Number& out) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The whole value must be the number: "80x" stops from_chars early, and an empty value is an
  // error. `out` is written only on success, so a refused value leaves the setting as it was.
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return false;
  out = value;
  return true;
}

// One "#: NAME VALUE" line of the header, without its prefix.
Status ReadSetting(std::string_view line, TranscriptHead& head) {
  const std::size_t blank = line.find(' ');
  const std::string_view name = line.substr(0, blank);
  const std::string_view value = blank == std::string_view::npos ? "" : line.substr(blank + 1);
  bool read = false;
  if (name == "seed") {
    read = ReadNumber<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max(),
                                     head.settings.seed);
  } else if (name == "width") {
    read = ReadNumber<int>(value, 0, 1000000, head.settings.width);
  } else if (name == "escape") {
    read = value == std::string_view(&kEscape, 1);
    head.escaped = read;
  } else {
    return Fail("unknown header line \"" + std::string(kHeaderPrefix) + std::string(line) + "\"");
  }
  if (!read) return Fail("bad " + std::string(name) + " \"" + std::string(value) + "\"");
  return {};
}

// Cuts the first line off `rest`, without its line feed and the carriage return before it.
std::string_view TakeLine(std::string_view& rest) {
  std::size_t end = rest.find('\n');
  std::string_view line = rest.substr(0, end);
  rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
  // Only one carriage return goes, so a line that ends in two keeps the one that
  // AppendTranscriptLine doubled.
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// An escape a plain file cannot hold: the line would be read otherwise without it.
bool HeldEscapeIsNeeded(std::string_view line) {
  // A held "\> go" needs its escape, since "> go" would be read as typed. A held "\\x" does not: a
  // plain file stores "\x", and TranscriptBody::Next puts the second backslash back.
  return line.starts_with(kEscape) && !line.starts_with("\\\\");
}

}  // namespace

// Output that would be read as something else, or that begins with the escape itself.
bool OutputNeedsEscape(std::string_view utf8) {
  return utf8.starts_with(kInputPrefix) || utf8.starts_with(kHeaderPrefix) ||
         utf8.starts_with(kEscape);
}

std::string OutputLine(std::string_view utf8) {
  if (!OutputNeedsEscape(utf8)) return std::string(utf8);
  std::string line(1, kEscape);
  line += utf8;
  return line;
}

std::expected<TranscriptHead, Error> ParseTranscriptHead(std::string_view text) {
  if (text.size() > kMaxTranscriptBytes) {
    return Fail("too long: more than " + std::to_string(kMaxTranscriptBytes >> 20) + " MiB");
  }
  if (const std::size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
    return Fail("damaged: byte " + std::to_string(bad) + " is not UTF-8 text");
  }
  TranscriptHead head;
  std::string_view rest = text;
  // Without the header line `body` stays 0, so the line just taken from `rest` still belongs to
  // the session.
  if (TakeLine(rest) != kHeaderFirstLine) return head;
  head.has_header = true;
  head.body = text.size() - rest.size();
  for (int number = 2; rest.starts_with(kHeaderPrefix); ++number) {
    const std::string_view line = TakeLine(rest);
    if (Status read = ReadSetting(line.substr(kHeaderPrefix.size()), head); !read)
      return Fail("header line " + std::to_string(number) + ": " + read.error().text);
    head.body = text.size() - rest.size();
  }
  return head;
}

bool TranscriptBody::Next(std::string_view& line) {
  if (rest_.empty()) return false;
  line = TakeLine(rest_);
  if (line.starts_with(kInputPrefix)) return true;
  // The file's own escape comes off first and the line is then judged afresh, so both kinds of
  // file end in one form. In an escaped file "\> go" comes out as "\> go" and "\hello" as "hello";
  // in a plain file "\hello" becomes "\\hello".
  if (escaped_ && line.starts_with(kEscape)) line.remove_prefix(1);
  if (OutputNeedsEscape(line)) {
    held_ = OutputLine(line);
    line = held_;
  }
  return true;
}

std::expected<Transcript, Error> ParseTranscript(std::string_view text) {
  auto head = ParseTranscriptHead(text);
  if (!head) return std::unexpected(head.error());
  Transcript t;
  t.settings = head->settings;
  t.has_header = head->has_header;
  TranscriptBody body(text, *head);
  for (std::string_view line; body.Next(line);) {
    t.lines.emplace_back(line);
    if (line.starts_with(kInputPrefix)) {
      // Tested before the line is added, so exactly kMaxTranscriptTurns typed lines still pass.
      if (t.inputs.size() == kMaxTranscriptTurns) {
        return Fail("too long: more than " + std::to_string(kMaxTranscriptTurns) + " typed lines");
      }
      t.inputs.emplace_back(line.substr(kInputPrefix.size()));
    }
  }
  return t;
}

std::string TranscriptHeader(const ReplaySettings& settings, bool escaped) {
  std::string header = std::string(kHeaderFirstLine) + "\n" + std::string(kHeaderPrefix) + "seed " +
                       std::to_string(settings.seed) + "\n" + std::string(kHeaderPrefix) +
                       "width " + std::to_string(settings.width) + "\n";
  if (escaped) header += std::string(kEscapeHeaderLine) + "\n";
  return header;
}

void AppendTranscriptLine(std::string& text, std::string_view line, bool escaped) {
  if (!escaped && line.starts_with(kEscape)) line.remove_prefix(1);
  text += line;
  if (line.ends_with('\r')) text += '\r';
  text += '\n';
}

std::string TranscriptText(const ReplaySettings& settings, const std::vector<std::string>& lines,
                           bool always_escaped) {
  // The header stands first in the file, so the lines are searched before anything is written. A
  // single held "\> go" turns escapes on for the whole file.
  const bool escaped =
      always_escaped || std::any_of(lines.begin(), lines.end(), [](const std::string& line) {
        return HeldEscapeIsNeeded(line);
      });
  std::string text = TranscriptHeader(settings, escaped);
  for (const std::string& line : lines) AppendTranscriptLine(text, line, escaped);
  return text;
}

}  // namespace fw
