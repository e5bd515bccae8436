/*
 * Checks the pixel wrap of a line in two ways. In a fixed pitch font its rows are compared with
 * those of the character wrap at a few column counts. In the proportional screen font the rows are
 * held to three rules instead: none is wider than the limit, none before the last could have taken
 * what follows it, and joined again they give the line back.
 */
#include "interpreter/windows/font_wrap.h"

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QFontMetricsF>
#include <string>
#include <vector>

#include "interpreter/word_wrap.h"

namespace fw::qt {
namespace {

using Lines = std::vector<std::string>;

QFont FontOf(const char* family) {
  QFont font(QString::fromLatin1(family));
  font.setPixelSize(13);
  return font;
}

// With every character as wide as every other, the font's wrap is the character wrap: the same
// rules, measured in pixels.
TEST(FontWrapTest, AtAFixedPitchItIsTheCharacterWrap) {
  const QFont mono = FontOf("Liberation Mono");
  // QFont falls back to another family when the one asked for is not installed. QFontInfo tells of
  // the font really used, and a proportional one would make the comparison meaningless.
  ASSERT_TRUE(QFontInfo(mono).fixedPitch());
  const qreal advance = QFontMetricsF(mono).horizontalAdvance(QLatin1Char('m'));
  const std::string lines[] = {"",
                               "short",
                               "exactly10c",
                               "aaaa bbbb cccc dddd eeee",
                               "abcdefghijklmnop",
                               "It's too heavy to lift",
                               "a  b",
                               " leading blank kept",
                               "ab verylongword",
                               "aaaaa bbbb ",
                               "aaaaa bbbb   ",
                               "aaaaa bbbbbb ",
                               "caf\xe9 na\xefve \xe0 la cr\xe8me br\xfbl\xe9\x65"};
  for (int columns : {2, 5, 9, 10}) {
    // The half pixel absorbs rounding in the advances yet is too little for another character:
    // with an advance of 8, ten columns give 80.5, so ten characters (80) fit and eleven (88) do
    // not.
    const FontWrap wrap(mono, columns * advance + 0.5);
    for (const std::string& line : lines) {
      EXPECT_EQ(wrap.Rows(line), WrapRows(line, CharacterMeasure(columns)))
          << line << " at " << columns;
    }
  }
}

// The word of `line` that starts at `pos`.
std::string WordAt(const std::string& line, std::size_t pos) {
  const std::size_t blank = line.find(' ', pos);
  return line.substr(pos, blank == std::string::npos ? std::string::npos : blank - pos);
}

TEST(FontWrapTest, EveryRowFitsAndNoRowCouldHaveTakenMore) {
  const QFont font = ScreenFont(13);
  const std::string lines[] = {
      "You are in the keeper's room at the foot of the tower. A stove ticks as it cools, and a "
      "row of pegs runs along the wall. An iron stair spirals up into the dark.",
      "WWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWWW",
      "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii"
      "iiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiiii",
      "AVAVAVAVA To Ty Yo We Wa LT fi fl ff AVAVAVAVA To Ty Yo We Wa LT fi fl ff AVAVA To Ty Yo",
      "\xc9t\xe9 \xe0 l'h\xf4tel \x80 \x85 \x96 \x97 \xbc \xbd \xbe \xd7 \xf7 \xdf \xff \x9c \x8c"};
  for (qreal width : {60.0, 143.5, 300.0, 593.0}) {
    const FontWrap wrap(font, width);
    for (const std::string& line : lines) {
      const Lines rows = wrap.Rows(line);
      std::string rejoined;
      for (std::size_t i = 0; i < rows.size(); ++i) {
        EXPECT_LE(wrap.Width(rows[i]), width) << rows[i];
        if (i + 1 < rows.size()) {
          // `rejoined` holds the earlier rows with their dropped blanks, so this sum is the index
          // in `line` just past the row. For "ab cd" broken into "ab" and "cd" it is 2, a blank,
          // and `more` becomes "ab cd".
          const std::size_t after = rejoined.size() + rows[i].size();
          const bool cut_at_blank = line[after] == ' ';
          // At a blank the whole next word must be too wide; inside a word one more character must
          // be.
          const std::string more = cut_at_blank ? rows[i] + " " + WordAt(line, after + 1)
                                                : rows[i] + rows[i + 1].substr(0, 1);
          EXPECT_GT(wrap.Width(more), width) << "row " << rows[i] << " could take more";
          rejoined += rows[i] + (cut_at_blank ? " " : "");
        } else {
          rejoined += rows[i];
        }
      }
      EXPECT_EQ(rejoined, line) << "no character lost or added";
    }
  }
}

}  // namespace
}  // namespace fw::qt
