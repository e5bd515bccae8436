#pragma once

#include <array>
#include <string_view>

namespace fw::web {

// The page's row width rule: the play window's word wrap, measured with the width of each of the
// 256 Windows-1252 characters in the screen's font, as the page measured them. Rows are cut at
// the last blank that fits, the blanks at a cut belong to neither row, blanks that end the line
// hang on its last row, and a word wider than the screen is broken inside.
class AdvanceWrap {
 public:
  using Advances = std::array<float, 256>;

  AdvanceWrap() { advances_.fill(1); }
  AdvanceWrap(const Advances& advances, float width) : advances_(advances), width_(width) {}

  template <typename RowSink>
  void ForEachRow(std::string_view line, RowSink&& row) const;

 private:
  // The end of the longest run from `pos` whose widths fit, at least one character.
  std::size_t FitEnd(std::string_view line, std::size_t pos) const {
    float used = 0;
    std::size_t end = pos;
    while (end < line.size()) {
      used += advances_[static_cast<unsigned char>(line[end])];
      if (used > width_) break;
      ++end;
    }
    return end == pos ? pos + 1 : end;
  }

  Advances advances_{};
  float width_ = 80;
};

template <typename RowSink>
void AdvanceWrap::ForEachRow(std::string_view line, RowSink&& row) const {
  std::size_t content_end = line.size();
  while (content_end > 0 && line[content_end - 1] == ' ') --content_end;
  std::size_t pos = 0;
  bool any = false;
  while (true) {
    const std::size_t fit = FitEnd(line, pos);
    if (fit >= content_end) break;
    std::size_t blank = fit;
    while (blank > pos && line[blank] != ' ') --blank;
    std::size_t end = fit;
    std::size_t next = fit;
    if (blank > pos) {  // else no blank to cut at: the word is broken inside
      next = blank;
      while (next < line.size() && line[next] == ' ') ++next;
      end = blank;
      while (end > pos + 1 && line[end - 1] == ' ') --end;
    }
    row(line.substr(pos, end - pos));
    any = true;
    pos = next;
  }
  if (pos < line.size() || !any) row(line.substr(pos));
}

}  // namespace fw::web
