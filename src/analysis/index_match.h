#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace fw {

// An index row as the pane shows it while the filter holds a query: its line, and the part of it
// that the query matched, to set off. Where the line itself does not hold the query, the words
// around the match in the row's searched text follow the line, so the author sees why the row
// was found.
struct MatchedLine {
  std::string text;
  std::size_t from = 0;
  std::size_t length = 0;  // 0 when nothing is to be set off
};

// `searched` is the row's text as searched (capitals); `query` as the author typed it.
MatchedLine MatchInRow(std::string_view line, std::string_view searched, std::string_view query);

}  // namespace fw
