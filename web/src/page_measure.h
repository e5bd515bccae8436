#pragma once

#include <array>

#include "interpreter/word_wrap.h"

namespace fw::web {

// The page's screen as the wrap rule measures it: the advance of each of the 256 Windows-1252
// characters in the screen's font and the screen's width, in CSS pixels, as the page measured
// them.
class PageMeasure final : public WidthMeasure {
 public:
  using Advances = std::array<double, 256>;

  // Before the page has measured its font: every character one unit, 80 to a row.
  PageMeasure() : WidthMeasure(80) {
    for (int c = 0; c < 256; ++c) SetAdvance(static_cast<unsigned char>(c), 1);
  }
  PageMeasure(const Advances& advances, double width) : WidthMeasure(width) {
    for (int c = 0; c < 256; ++c) {
      SetAdvance(static_cast<unsigned char>(c), advances[static_cast<std::size_t>(c)]);
    }
  }
};

}  // namespace fw::web
