#pragma once

#include <array>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace fw {

// How wide text is on the screen, in whatever unit the front end counts: columns for a terminal,
// pixels for a window's font. Texts are Windows-1252 bytes.
class WidthMeasure {
 public:
  virtual ~WidthMeasure() = default;

  // The width a row may take.
  double Limit() const { return limit_; }
  // How far a character moves the next one along.
  double Advance(unsigned char c) const { return advance_[c]; }
  // The end of the longest run of `line` from `pos` whose advances fit, at least one character.
  std::size_t FitEnd(std::string_view line, std::size_t pos) const {
    return columns_ ? ColumnFitEnd(line, pos) : AdvanceFitEnd(line, pos);
  }
  // The width of a row as drawn; a font may draw it wider than its advances add up to (a glyph
  // reaching past its advance at the end, a ligature).
  virtual double Width(std::string_view row) const;
  // True when the row, as drawn, is no wider than the limit.
  bool Fits(std::string_view row) const { return columns_ || Width(row) <= limit_; }

 protected:
  explicit WidthMeasure(double limit) : limit_(limit) {}
  void SetAdvance(unsigned char c, double advance) { advance_[c] = advance; }
  // Every character one column and every row as wide as its characters: the terminal's measure,
  // which the wrap rule then counts without adding up advances.
  void SetColumns() { columns_ = true; }

 private:
  std::size_t AdvanceFitEnd(std::string_view line, std::size_t pos) const;
  // One column a character: as many characters as the limit, without adding them up.
  std::size_t ColumnFitEnd(std::string_view line, std::size_t pos) const {
    const std::size_t rest = line.size() - pos;
    if (limit_ >= static_cast<double>(rest)) return rest == 0 ? pos + 1 : line.size();
    const auto columns = static_cast<std::size_t>(limit_);
    return pos + (columns < 1 ? 1 : columns);
  }

  double limit_;
  bool columns_ = false;
  std::array<double, 256> advance_{};
};

// Every character one column wide; a width below 1 counts as 1, and 0 from Unlimited() never
// wraps.
class CharacterMeasure final : public WidthMeasure {
 public:
  explicit CharacterMeasure(int columns);
  static CharacterMeasure Unlimited() { return CharacterMeasure(); }

  double Width(std::string_view row) const override { return static_cast<double>(row.size()); }

 private:
  CharacterMeasure();
};

// The screen's one wrap rule. Hands `row` each row of `line` (a line holds no line breaks) as a
// view into it; an empty line is one empty row. Rows are cut at the last blank that fits; the
// blanks at a cut belong to neither row, except blanks that end the line, which hang on its last
// row past the width (an open row is continued from its text, so they must part it from the next
// text); a word wider than the screen is broken inside. Every row but a hanging last one is
// drawn no wider than the limit.
template <typename RowSink>
void ForEachWrappedRow(std::string_view line, const WidthMeasure& measure, RowSink&& row);

// The same rows as strings.
std::vector<std::string> WrapRows(std::string_view line, const WidthMeasure& measure);

namespace wrap_detail {

// Where the row from `pos` ends when everything from `pos` up to `fit` fits, and where the next
// row starts.
inline std::pair<std::size_t, std::size_t> Cut(std::string_view line, std::size_t pos,
                                               std::size_t fit) {
  std::size_t blank = fit;
  while (blank > pos && !(blank < line.size() && line[blank] == ' ')) --blank;
  if (blank == pos) return {fit, fit};  // no blank to cut at: the word is broken inside
  std::size_t next = blank;
  while (next < line.size() && line[next] == ' ') ++next;
  std::size_t end = blank;
  while (end > pos + 1 && line[end - 1] == ' ') --end;
  return {end, next};
}

}  // namespace wrap_detail

template <typename RowSink>
void ForEachWrappedRow(std::string_view line, const WidthMeasure& measure, RowSink&& row) {
  using wrap_detail::Cut;
  std::size_t content_end = line.size();
  while (content_end > 0 && line[content_end - 1] == ' ') --content_end;
  std::size_t pos = 0;
  bool any = false;
  while (true) {
    std::size_t fit = measure.FitEnd(line, pos);
    if (fit >= content_end) {
      // The advances say the rest fits; as drawn it must too.
      if (content_end - pos <= 1 || measure.Fits(line.substr(pos, content_end - pos))) break;
      fit = content_end - 1;
    }
    auto [end, next] = Cut(line, pos, fit);
    while (end - pos > 1 && !measure.Fits(line.substr(pos, end - pos))) {
      fit = end - 1;
      std::tie(end, next) = Cut(line, pos, fit);
    }
    row(line.substr(pos, end - pos));
    any = true;
    pos = next;
  }
  if (pos < line.size() || !any) row(line.substr(pos));
}

}  // namespace fw
