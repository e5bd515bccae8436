#pragma once

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

namespace fw::play {

// A recorded session: the lines beginning with "> " are what the player typed, every other line
// is output. Lines are UTF-8.
struct Transcript {
  std::vector<std::string> lines;   // the whole transcript
  std::vector<std::string> inputs;  // the typed lines, without their "> "
};

inline constexpr std::string_view kInputPrefix = "> ";

// Lines end at a line feed (a CR before it is dropped); a last line without one still counts.
Transcript ParseTranscript(std::string_view text);

// Writes the unified diff of expected against actual; writes nothing when they are equal.
void WriteUnifiedDiff(const std::vector<std::string>& expected,
                      const std::vector<std::string>& actual, std::string_view expected_name,
                      std::FILE* out);

}  // namespace fw::play
