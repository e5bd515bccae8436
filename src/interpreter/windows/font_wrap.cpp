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

FontWrap::FontWrap(const QFont& font, qreal width) : WidthMeasure(width), metrics_(font) {
  for (int b = 0; b < 256; ++b) {
    const QString glyph = FromBytes(std::string(1, static_cast<char>(b)));
    SetAdvance(static_cast<unsigned char>(b), metrics_.horizontalAdvance(glyph));
    overhang_[b] = std::max<qreal>(0, -metrics_.rightBearing(glyph.front()));
  }
}

// A glyph that reaches past its advance (the right side of an "a") counts at the end of a row:
// the screen's own layout counts it when it decides whether a line fits.
double FontWrap::Width(std::string_view row) const {
  if (row.empty()) return 0;
  return metrics_.horizontalAdvance(FromBytes(row)) +
         overhang_[static_cast<unsigned char>(row.back())];
}

}  // namespace fw::qt
