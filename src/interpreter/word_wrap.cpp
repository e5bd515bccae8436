/*
 * Measures text by adding up character advances, finds where a row must stop, and collects the
 * rows cut by the header's wrap template.
 */
#include "interpreter/word_wrap.h"

namespace fw {

double WidthMeasure::Width(std::string_view row) const {
  double width = 0;
  for (const char c : row) width += Advance(static_cast<unsigned char>(c));
  return width;
}

std::size_t WidthMeasure::AdvanceFitEnd(std::string_view line, std::size_t pos) const {
  double used = 0;
  std::size_t end = pos;
  while (end < line.size()) {
    used += Advance(static_cast<unsigned char>(line[end]));
    // With a limit of 10 and advances of 4, the third character makes 12, so end stays at pos + 2.
    if (used > limit_) break;
    ++end;
  }
  // A character wider than the limit is still taken, or the wrap loop would never move on.
  return end == pos ? pos + 1 : end;
}

CharacterMeasure::CharacterMeasure(int columns) : WidthMeasure(columns < 1 ? 1 : columns) {
  for (int c = 0; c < 256; ++c) SetAdvance(static_cast<unsigned char>(c), 1);
  SetColumns();
}

CharacterMeasure::CharacterMeasure() : WidthMeasure(std::numeric_limits<double>::infinity()) {
  for (int c = 0; c < 256; ++c) SetAdvance(static_cast<unsigned char>(c), 1);
  SetColumns();
}

std::vector<std::string> WrapRows(std::string_view line, const WidthMeasure& measure) {
  std::vector<std::string> rows;
  ForEachWrappedRow(line, measure, [&rows](std::string_view row) { rows.emplace_back(row); });
  return rows;
}

}  // namespace fw
