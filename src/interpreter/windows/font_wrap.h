#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QStringList>
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "interpreter/word_wrap.h"

namespace fw::qt {

// The game screen's font: Arial, or where it is not installed its metric twin, so that rows
// break where the game's author saw them break.
QFont ScreenFont(int pixels);

// The screen's width in pixels with a font, for the interpreter's wrap rule: every row it lets
// through is drawn on one line no wider than the width.
class FontWrap final : public WidthMeasure {
 public:
  FontWrap(const QFont& font, qreal width);

  // The rows of one of the game's lines (Windows-1252 bytes), wrapped by the rule.
  std::vector<std::string> Rows(std::string_view line) const { return WrapRows(line, *this); }
  // The width the text of `row` takes on screen, measured as it is drawn.
  double Width(std::string_view row) const override;

 private:
  QFontMetricsF metrics_;
  std::array<qreal, 256> overhang_{};  // how far each glyph reaches past its advance
};

}  // namespace fw::qt
