#pragma once

#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/row_ring.h"
#include "interpreter/screen_view.h"
#include "interpreter/word_wrap.h"

namespace fw {

namespace line_break_detail {

inline constexpr std::uint64_t kOnes = 0x0101010101010101ULL;
inline constexpr std::uint64_t kHighs = 0x8080808080808080ULL;

// True when one of the eight bytes of `word` is `byte`.
inline bool HasByte(std::uint64_t word, unsigned char byte) {
  const std::uint64_t x = word ^ (kOnes * byte);
  return ((x - kOnes) & ~x & kHighs) != 0;
}

}  // namespace line_break_detail

// Where the next CR or LF is, from `from` on; npos when there is none. Eight bytes at a time:
// every row a game prints passes through here, and most rows hold no break at all.
inline std::size_t FindLineBreak(std::string_view text, std::size_t from) {
  using line_break_detail::HasByte;
  std::size_t i = from;
  for (; i + 8 <= text.size(); i += 8) {
    std::uint64_t word;
    std::memcpy(&word, text.data() + i, 8);
    if (HasByte(word, '\r') || HasByte(word, '\n')) break;
  }
  for (; i < text.size(); ++i) {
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

// R: how many whole rows fit on the screen now; asked at every print, so a resize counts.
using RowCapacity = std::function<int()>;

// The rows of the game screen as displayed, newest last. It never holds more than R - 1 rows:
// older rows scroll off the top and are gone, and output never waits for a key.
class ScreenRows {
 public:
  static constexpr std::string_view kNewlineMarker = "^^^^^";

  // Rows are wrapped by the measure, which must outlive the rows or be replaced first.
  ScreenRows(const WidthMeasure& measure, RowCapacity capacity)
      : measure_(&measure), capacity_(std::move(capacity)) {}

  void SetMeasure(const WidthMeasure& measure) { measure_ = &measure; }
  // Who hears of every row that comes and goes; none by default.
  void SetView(ScreenView* view) { view_ = view; }

  void AddText(std::string_view text, bool ends_line);
  void Cls();

  bool LineComplete() const { return line_complete_; }
  void SetLineComplete(bool complete) { line_complete_ = complete; }
  const RowRing& Rows() const { return rows_; }

 private:
  void Append(std::string_view row, int limit);
  void AppendWrapped(std::string_view text, int limit);

  const WidthMeasure* measure_;
  RowCapacity capacity_;
  ScreenView* view_ = nullptr;
  RowRing rows_;
  bool line_complete_ = true;
  std::string joined_;  // kept from one continued row to the next
};

}  // namespace fw
