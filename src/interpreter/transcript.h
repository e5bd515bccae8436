#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"

namespace fw {

// What a replay needs besides the typed lines to give the same output again.
struct ReplaySettings {
  std::uint32_t seed = 1;  // of the generator behind the game's chances
  int width = 80;          // characters a row holds; 0 never wraps
  bool operator==(const ReplaySettings&) const = default;
};

// A recorded session. It opens with a header of lines beginning with "#: ", the first of them
// "#: fablewright transcript", then one "#: NAME VALUE" line per replay setting:
//
//     #: fablewright transcript
//     #: seed 1
//     #: width 80
//
// After it, the lines beginning with "> " are what the player typed and every other line is
// output. A transcript without the header (an older one) replays with the default settings.
// Lines are UTF-8.
struct Transcript {
  ReplaySettings settings;
  bool has_header = false;
  std::vector<std::string> lines;   // the session, without the header
  std::vector<std::string> inputs;  // the typed lines, without their "> "
};

inline constexpr std::string_view kInputPrefix = "> ";
inline constexpr std::string_view kHeaderPrefix = "#: ";
inline constexpr std::string_view kHeaderFirstLine = "#: fablewright transcript";
// A game never takes more input lines than a collection has records; a file beyond these bounds
// is not a transcript of this program.
inline constexpr std::size_t kMaxTranscriptTurns = 65500;
inline constexpr std::size_t kMaxTranscriptBytes = std::size_t{64} << 20;

// Lines end at a line feed (a CR before it is dropped); a last line without one still counts.
// Fails on a text that is not UTF-8, a header line it does not know, or a file out of bounds.
std::expected<Transcript, Error> ParseTranscript(std::string_view text);

// The header's lines, each ended by a line feed.
std::string TranscriptHeader(const ReplaySettings& settings);

// The whole file: the header, then every line ended by a line feed.
std::string TranscriptText(const ReplaySettings& settings, const std::vector<std::string>& lines);

}  // namespace fw
