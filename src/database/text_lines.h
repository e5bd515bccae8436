#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The lines of a text file. CR LF, LF and a lone CR all end a line; a last line without an end
// still counts, an empty tail after the last end does not.
inline std::vector<std::string_view> SplitLines(std::string_view bytes) {
  std::vector<std::string_view> lines;
  std::size_t start = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '\r' && bytes[i] != '\n') continue;
    lines.push_back(bytes.substr(start, i - start));
    if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    start = i + 1;
  }
  if (start < bytes.size()) lines.push_back(bytes.substr(start));
  return lines;
}

inline constexpr std::string_view kLineEnd = "\r\n";

}  // namespace fw
