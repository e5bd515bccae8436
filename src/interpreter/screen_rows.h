#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

// Where the next CR or LF is, from `from` on; npos when there is none. A plain loop: find_first_of
// calls memchr once per character, which shows in a turn's profile.
inline std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  for (std::size_t i = from; i < text.size(); ++i) {
    if (text[i] == '\r' || text[i] == '\n') return i;
  }
  return std::string_view::npos;
}

// Hands `line` each line of the text, without its break: CR LF, a lone LF and a lone CR each end
// one. The text after the last break is a line too, even when it is empty.
template <typename LineSink>
void ForEachLine(std::string_view text, LineSink&& line) {
  std::size_t start = 0;
  while (true) {
    const std::size_t brk = FindLineBreak(text, start);
    line(text.substr(start, brk == std::string_view::npos ? brk : brk - start));
    if (brk == std::string_view::npos) return;
    start = brk + (text.compare(brk, 2, "\r\n") == 0 ? 2 : 1);
  }
}

// Breaks one line (no line breaks in it) into rows at the screen's width; an empty line is one
// empty row. A word longer than the width is broken inside. Blanks that end the line must stay on
// its last row: an open row is continued from its text.
using WrapFunction = std::function<std::vector<std::string>(std::string_view line)>;
// R: how many whole rows fit on the screen now; asked at every print, so a resize counts.
using RowCapacity = std::function<int()>;

// Word wrap where every character is one column wide: the terminal player and the tests.
WrapFunction CharacterWrap(int width);

// The same wrap, handing each row to `row` as a view into `line`: for a front end that wants no
// list of rows per line. Rows are cut at the last blank that fits; the blanks at a cut belong to
// neither row, except blanks that end the line, which hang on its last row past the width (an
// open row is continued from its text, so they must part it from the next text); a word wider
// than the screen is broken inside.
template <typename RowSink>
void ForEachWrappedRow(std::string_view line, std::size_t width, RowSink&& row) {
  if (width < 1) width = 1;
  std::size_t pos = 0;
  bool any = false;
  while (line.size() - pos > width) {
    any = true;
    // Only this row's own characters are searched, so a long word costs one pass, not one per row.
    const std::size_t blank = line.substr(pos, width + 1).rfind(' ');
    if (blank == std::string_view::npos || blank == 0) {
      row(line.substr(pos, width));
      pos += width;
      continue;
    }
    const std::size_t cut = pos + blank;
    std::size_t next = cut;
    while (next < line.size() && line[next] == ' ') ++next;
    if (next == line.size()) {
      row(line.substr(pos));
      return;
    }
    std::size_t end = cut;
    while (end > pos + 1 && line[end - 1] == ' ') --end;
    row(line.substr(pos, end - pos));
    pos = next;
  }
  if (pos < line.size() || !any) row(line.substr(pos));
}

// The rows of the game screen as displayed, newest last. It never holds more than R - 1 rows:
// older rows scroll off the top and are gone, and output never waits for a key.
class ScreenRows {
 public:
  static constexpr std::string_view kNewlineMarker = "^^^^^";

  ScreenRows(WrapFunction wrap, RowCapacity capacity)
      : wrap_(std::move(wrap)), capacity_(std::move(capacity)) {}

  void AddText(std::string_view text, bool ends_line);
  void Cls() { rows_.clear(); }

  bool LineComplete() const { return line_complete_; }
  void SetLineComplete(bool complete) { line_complete_ = complete; }
  const std::deque<std::string>& Rows() const { return rows_; }

 private:
  void Append(std::string row, int limit);
  void AppendWrapped(std::string_view text, int limit);

  WrapFunction wrap_;
  RowCapacity capacity_;
  std::deque<std::string> rows_;
  bool line_complete_ = true;
};

}  // namespace fw
