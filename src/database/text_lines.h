#pragma once

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Calls `line` with each line of a text file, in order, until it answers false. CR LF, LF and a
// lone CR all end a line; a last line without an end still counts, an empty tail after the last
// end does not.
template <typename LineFn>
void ForEachFileLine(std::string_view bytes, LineFn&& line) {
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    if (!line(bytes.substr(start, i - start))) return;
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) line(bytes.substr(start));
}

// The lines of a text file, as ForEachFileLine finds them.
inline std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  ForEachFileLine(bytes, [&lines](std::string_view line) {
    lines.push_back(line);
    return true;
  });
  return lines;
}

inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace fw
