#include "analysis/index_match.h"

#include <algorithm>

#include "analysis/index_section.h"

namespace fw {
namespace {

// How much of the searched text shows on each side of a match found there.
constexpr std::size_t kContext = 24;

// From the blank before `from - kContext` to the blank after `to + kContext`, where there is one.
std::pair<std::size_t, std::size_t> Around(std::string_view text, std::size_t from,
                                           std::size_t to) {
  std::size_t start = from > kContext ? from - kContext : 0;
  if (start > 0) {
    const std::size_t blank = text.find(' ', start);
    if (blank != std::string_view::npos && blank < from) start = blank + 1;
  }
  std::size_t end = std::min(text.size(), to + kContext);
  if (end < text.size()) {
    const std::size_t blank = text.rfind(' ', end);
    if (blank != std::string_view::npos && blank > to) end = blank;
  }
  return {start, end};
}

}  // namespace

MatchedLine MatchInRow(std::string_view line, std::string_view searched, std::string_view query) {
  MatchedLine shown{std::string(line)};
  const std::string needle = Folded(query);
  if (needle.empty()) return shown;
  // Folding keeps every character of a line, so a place in it is a place in the line.
  const std::string folded_line = Folded(line);
  if (folded_line.size() == line.size()) {
    if (const std::size_t at = folded_line.find(needle); at != std::string::npos) {
      shown.from = at;
      shown.length = needle.size();
      return shown;
    }
  }
  const std::size_t at = searched.find(needle);
  if (at == std::string_view::npos) return shown;
  const auto [start, end] = Around(searched, at, at + needle.size());
  shown.text += "  \x85";  // an ellipsis, as the files' own code page writes it
  shown.from = shown.text.size() + (at - start);
  shown.length = needle.size();
  shown.text.append(searched.substr(start, end - start));
  if (end < searched.size()) shown.text += '\x85';
  return shown;
}

}  // namespace fw
