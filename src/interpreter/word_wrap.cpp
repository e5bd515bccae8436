#include "interpreter/word_wrap.h"

namespace fw {

double WidthMeasure::Width(std::string_view row) const {
  double width = 0;
  for (const char c : row) width += Advance(static_cast<unsigned char>(c));
  return width;
}

std::size_t WidthMeasure::FitEnd(std::string_view line, std::size_t pos) const {
  double used = 0;
  std::size_t end = pos;
  while (end < line.size()) {
    used += Advance(static_cast<unsigned char>(line[end]));
    if (used > limit_) break;
    ++end;
  }
  return end == pos ? pos + 1 : end;
}

CharacterMeasure::CharacterMeasure(int columns) : WidthMeasure(columns < 1 ? 1 : columns) {
  for (int c = 0; c < 256; ++c) SetAdvance(static_cast<unsigned char>(c), 1);
}

CharacterMeasure::CharacterMeasure() : WidthMeasure(std::numeric_limits<double>::infinity()) {
  for (int c = 0; c < 256; ++c) SetAdvance(static_cast<unsigned char>(c), 1);
}

// One column a character: as many characters as the limit, without adding them up.
std::size_t CharacterMeasure::FitEnd(std::string_view line, std::size_t pos) const {
  const std::size_t rest = line.size() - pos;
  if (Limit() >= static_cast<double>(rest)) return rest == 0 ? pos + 1 : line.size();
  const auto columns = static_cast<std::size_t>(Limit());
  return pos + (columns < 1 ? 1 : columns);
}

std::vector<std::string> WrapRows(std::string_view line, const WidthMeasure& measure) {
  std::vector<std::string> rows;
  ForEachWrappedRow(line, measure, [&rows](std::string_view row) { rows.emplace_back(row); });
  return rows;
}

}  // namespace fw
