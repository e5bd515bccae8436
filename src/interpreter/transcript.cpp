/*
 * Reads and writes the text form of a recorded session. Parsing checks size and encoding first,
 * then splits the text into lines, takes the settings from the header if there is one, and copies
 * the rest into the transcript. Writing puts the same header before the lines, so the settings
 * written are the ones a later parse reads back.
 */
#include "interpreter/transcript.h"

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
    // A lead of 0xC0 or 0xC1 could only spell ASCII in two bytes, and one above 0xF4 lies past the
    // last Unicode code point. The length test also keeps the loop below from reading beyond a
    // sequence cut off at the end of the text.
    if (length == 0 || lead == 0xC0 || lead == 0xC1 || lead > 0xF4 || i + length > text.size())
      return i;
    for (std::size_t k = 1; k < length; ++k) {
      if ((static_cast<unsigned char>(text[i + k]) & 0xC0) != 0x80) return i;
    }
    i += length;
  }
  return std::string_view::npos;
}

// The whole text must be the number: "80x" and an empty value fail. On failure out keeps its old
// value.
template <typename Number>
bool ReadNumber(std::string_view text, Number low, Number high, Number& out) {
  Number value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || value < low || value > high)
    return false;
  out = value;
  return true;
}

// One "#: NAME VALUE" line of the header, without its prefix.
Status ReadSetting(std::string_view line, ReplaySettings& settings) {
  const std::size_t blank = line.find(' ');
  // Without a blank, find gives npos and the name is the whole line; the empty value then fails as
  // a number.
  const std::string_view name = line.substr(0, blank);
  const std::string_view value = blank == std::string_view::npos ? "" : line.substr(blank + 1);
  bool read = false;
  if (name == "seed") {
    read = ReadNumber<std::uint32_t>(value, 0, std::numeric_limits<std::uint32_t>::max(),
                                     settings.seed);
  } else if (name == "width") {
    read = ReadNumber<int>(value, 0, 1000000, settings.width);
  } else {
    return Fail("unknown header line \"" + std::string(kHeaderPrefix) + std::string(line) + "\"");
  }
  if (!read) return Fail("bad " + std::string(name) + " \"" + std::string(value) + "\"");
  return {};
}

// The views point into text, which must outlive them. "a\n\nb\n" gives "a", "" and "b": empty
// lines count, but the final line feed starts no further line.
std::vector<std::string_view> SplitLines(std::string_view text) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    start = end + 1;
  }
  return lines;
}

}  // namespace

std::expected<Transcript, Error> ParseTranscript(std::string_view text) {
  if (text.size() > kMaxTranscriptBytes) {
    return Fail("too long: more than " + std::to_string(kMaxTranscriptBytes >> 20) + " MiB");
  }
  if (const std::size_t bad = FirstInvalidUtf8(text); bad != std::string_view::npos) {
    return Fail("damaged: byte " + std::to_string(bad) + " is not UTF-8 text");
  }
  const std::vector<std::string_view> lines = SplitLines(text);
  Transcript t;
  std::size_t first = 0;
  if (!lines.empty() && lines[0] == kHeaderFirstLine) {
    t.has_header = true;
    // When the loop ends, first is the index of the first session line: 3 for a header with seed
    // and width. A "#: " line further down is ordinary output.
    for (first = 1; first < lines.size() && lines[first].starts_with(kHeaderPrefix); ++first) {
      if (Status read = ReadSetting(lines[first].substr(kHeaderPrefix.size()), t.settings); !read)
        return Fail("header line " + std::to_string(first + 1) + ": " + read.error().text);
    }
  }
  t.lines.reserve(lines.size() - first);
  for (std::size_t i = first; i < lines.size(); ++i) {
    t.lines.emplace_back(lines[i]);
    // A typed line is kept twice: with its prefix in lines, to hold its place among the output,
    // and without it in inputs.
    if (lines[i].starts_with(kInputPrefix)) {
      t.inputs.emplace_back(lines[i].substr(kInputPrefix.size()));
    }
  }
  if (t.inputs.size() > kMaxTranscriptTurns) {
    return Fail("too long: more than " + std::to_string(kMaxTranscriptTurns) + " typed lines");
  }
  return t;
}

std::string TranscriptHeader(const ReplaySettings& settings) {
  return std::string(kHeaderFirstLine) + "\n" + std::string(kHeaderPrefix) + "seed " +
         std::to_string(settings.seed) + "\n" + std::string(kHeaderPrefix) + "width " +
         std::to_string(settings.width) + "\n";
}

// Lines are written as they are, so typed ones must already carry their "> ".
std::string TranscriptText(const ReplaySettings& settings, const std::vector<std::string>& lines) {
  std::string text = TranscriptHeader(settings);
  for (const std::string& line : lines) {
    text += line;
    text += '\n';
  }
  return text;
}

}  // namespace fw
