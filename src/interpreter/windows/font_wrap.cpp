#include "interpreter/windows/font_wrap.h"

#include <algorithm>
#include <string>

#include "core/windows/qt_text.h"

namespace fw::qt {

QFont ScreenFont(int pixels) {
  QFont font(QStringList{QStringLiteral("Arial"), QStringLiteral("Liberation Sans")});
  font.setPixelSize(pixels);
  // Unkerned, a row is as wide as its characters' advances, so rows are measured exactly.
  font.setKerning(false);
  return font;
}

FontWrap::FontWrap(const QFont& font, qreal width) : metrics_(font), width_(width) {
  for (int b = 0; b < 256; ++b) {
    const QString glyph = FromBytes(std::string(1, static_cast<char>(b)));
    advance_[b] = metrics_.horizontalAdvance(glyph);
    overhang_[b] = std::max<qreal>(0, -metrics_.rightBearing(glyph.front()));
  }
}

std::vector<std::string> FontWrap::Rows(std::string_view line) const {
  std::vector<std::string> rows;
  ForEachRow(line, [&rows](std::string_view row) { rows.emplace_back(row); });
  return rows;
}

// A glyph that reaches past its advance (the right side of an "a") counts at the end of a row:
// the screen's own layout counts it when it decides whether a line fits.
qreal FontWrap::Width(std::string_view row) const {
  if (row.empty()) return 0;
  return metrics_.horizontalAdvance(FromBytes(row)) +
         overhang_[static_cast<unsigned char>(row.back())];
}

std::size_t FontWrap::FitEnd(std::string_view line, std::size_t pos) const {
  qreal used = 0;
  std::size_t end = pos;
  while (end < line.size()) {
    used += advance_[static_cast<unsigned char>(line[end])];
    if (used > width_) break;
    ++end;
  }
  return end == pos ? pos + 1 : end;
}

std::pair<std::size_t, std::size_t> FontWrap::Cut(std::string_view line, std::size_t pos,
                                                  std::size_t fit) const {
  std::size_t blank = fit;
  while (blank > pos && !(blank < line.size() && line[blank] == ' ')) --blank;
  if (blank == pos) return {fit, fit};  // no blank to cut at: the word is broken inside
  std::size_t next = blank;
  while (next < line.size() && line[next] == ' ') ++next;
  std::size_t end = blank;
  while (end > pos + 1 && line[end - 1] == ' ') --end;
  return {end, next};
}

}  // namespace fw::qt
