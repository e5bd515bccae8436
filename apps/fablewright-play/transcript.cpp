/*
 * Splits a transcript into lines and inputs, and prints a unified diff of two line lists with the
 * dtl library.
 */
#include "transcript.h"

#include <dtl/dtl.hpp>

#include <sstream>

namespace fw::play {

Transcript ParseTranscript(std::string_view text) {
  Transcript t;
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = text.find('\n', start);
    // A last line without a line feed still counts, while a final line feed adds no empty line:
    // "a\nb" and "a\nb\n" both give two lines.
    if (end == std::string_view::npos) end = text.size();
    std::string_view line = text.substr(start, end - start);
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    t.lines.emplace_back(line);
    if (line.starts_with(kInputPrefix)) t.inputs.emplace_back(line.substr(kInputPrefix.size()));
    start = end + 1;
  }
  return t;
}

void WriteUnifiedDiff(const std::vector<std::string>& expected,
                      const std::vector<std::string>& actual, std::string_view expected_name,
                      std::FILE* out) {
  // Equal lists print nothing, not even the two header lines.
  if (expected == actual) return;
  dtl::Diff<std::string, std::vector<std::string>> diff(expected, actual);
  diff.compose();
  diff.composeUnifiedHunks();
  std::ostringstream text;
  text << "--- " << expected_name << "\n+++ actual\n";
  diff.printUnifiedFormat(text);
  const std::string s = text.str();
  std::fwrite(s.data(), 1, s.size(), out);
}

}  // namespace fw::play
