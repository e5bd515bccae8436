#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <tuple>
#include <utility>
#include <vector>

namespace fw::qt {

// The game screen's font: Arial, or where it is not installed its metric twin, so that rows
// break where the game's author saw them break.
QFont ScreenFont(int pixels);

// Breaks the game's lines (Windows-1252 bytes) into rows at a width in pixels with a font, by
// the rules of the character wrap: rows are cut at the last blank that fits, the blanks at a cut
// belong to neither row, blanks that end the line hang on its last row, and a word wider than
// the screen is broken inside. Every row it makes is drawn on one line no wider than the width.
class FontWrap {
 public:
  FontWrap(const QFont& font, qreal width);

  // Hands `row` each row of `line` as a view into it.
  template <typename RowSink>
  void ForEachRow(std::string_view line, RowSink&& row) const;

  std::vector<std::string> Rows(std::string_view line) const;
  // The width the text of `row` takes on screen, measured as it is drawn.
  qreal Width(std::string_view row) const;
  qreal Limit() const { return width_; }

 private:
  // The end of the longest run from `pos` whose advances fit, at least one character.
  std::size_t FitEnd(std::string_view line, std::size_t pos) const;
  // Where the row from `pos` ends when everything from `pos` up to `fit` fits, and where the
  // next row starts.
  std::pair<std::size_t, std::size_t> Cut(std::string_view line, std::size_t pos,
                                          std::size_t fit) const;
  // True when the row fits as drawn, which a ligature can make differ from the advances' sum.
  bool Fits(std::string_view row) const { return Width(row) <= width_; }

  QFontMetricsF metrics_;
  qreal width_;
  std::array<qreal, 256> advance_{};
  std::array<qreal, 256> overhang_{};  // how far each glyph reaches past its advance
};

template <typename RowSink>
void FontWrap::ForEachRow(std::string_view line, RowSink&& row) const {
  std::size_t content_end = line.size();
  while (content_end > 0 && line[content_end - 1] == ' ') --content_end;
  std::size_t pos = 0;
  bool any = false;
  while (true) {
    std::size_t fit = FitEnd(line, pos);
    const bool rest_fits = content_end - pos <= 1 || Fits(line.substr(pos, content_end - pos));
    if (fit >= content_end && rest_fits) break;
    if (fit >= content_end) fit = content_end - 1;
    auto [end, next] = Cut(line, pos, fit);
    while (end - pos > 1 && !Fits(line.substr(pos, end - pos))) {
      fit = end - 1;
      std::tie(end, next) = Cut(line, pos, fit);
    }
    row(line.substr(pos, end - pos));
    any = true;
    pos = next;
  }
  if (pos < line.size() || !any) row(line.substr(pos));
}

}  // namespace fw::qt
