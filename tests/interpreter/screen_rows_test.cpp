/*
 * Pins down how printed text becomes rows. WrapRows cuts one line to a width; ScreenRows starts
 * new rows or continues an open one, then drops the oldest beyond its limit of R - 1, where R is
 * the count its callback gives. The order of AddText calls matters, as the flag of one call
 * decides whether the next continues its row.
 */
#include <gtest/gtest.h>

#include "interpreter/screen_rows.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::Lines;

struct Screen {
  // The callback reads rows_fit from this object when it is called, so a test can change the
  // height between prints.
  explicit Screen(int width, int rows)
      : measure(width), rows_fit(rows), model(measure, [this] { return rows_fit; }) {}
  Lines Rows() const { return Lines(model.Rows().begin(), model.Rows().end()); }
  CharacterMeasure measure;
  int rows_fit;
  ScreenRows model;
};

struct WrapCase {
  std::string line;
  int width;
  Lines rows;
};

TEST(CharacterWrapTest, BreaksAtBlanksAndInsideOverlongWords) {
  // A word longer than the width starts on a row of its own and is then cut at the width: "ab
  // verylongword" at 5 gives ab, veryl, ongwo and rd.
  const WrapCase cases[] = {
      {"", 10, {""}},
      {"short", 10, {"short"}},
      {"exactly10c", 10, {"exactly10c"}},
      {"aaaa bbbb cccc dddd eeee", 10, {"aaaa bbbb", "cccc dddd", "eeee"}},
      {"abcdefghijklmnop", 10, {"abcdefghij", "klmnop"}},
      {"It's too heavy to lift", 9, {"It's too", "heavy to", "lift"}},
      {"a  b", 2, {"a", "b"}},  // the blanks at a cut go
      {" leading blank kept", 9, {" leading", "blank", "kept"}},
      {"ab verylongword", 5, {"ab", "veryl", "ongwo", "rd"}},
      // Blanks that end the line stay on its last row, even past the width: an open row is
      // continued from its text, and they part its last word from the next text.
      {"aaaaa bbbb ", 10, {"aaaaa bbbb "}},
      {"aaaaa bbbb   ", 10, {"aaaaa bbbb   "}},
      {"aaaaa bbbbbb ", 10, {"aaaaa", "bbbbbb "}},
  };
  for (const WrapCase& c : cases) {
    EXPECT_EQ(WrapRows(c.line, CharacterMeasure(c.width)), c.rows) << c.line;
  }
}

TEST(ScreenRowsTest, KeepsTheNewestRMinusOneRows) {
  Screen s(20, 5);
  for (int i = 1; i <= 10; ++i) s.model.AddText(std::to_string(i), true);
  EXPECT_EQ(s.Rows(), (Lines{"7", "8", "9", "10"}));
}

TEST(ScreenRowsTest, EveryWrappedRowCountsAgainstTheLimit) {
  // The three lines make 1 + 3 + 2 = 6 rows and four may stay, so the second line loses its first
  // row while its rest remains.
  Screen s(10, 5);
  s.model.AddText("first", true);
  s.model.AddText("aaaa bbbb cccc dddd eeee", true);
  s.model.AddText("abcdefghijklmnop", true);
  EXPECT_EQ(s.Rows(), (Lines{"cccc dddd", "eeee", "abcdefghij", "klmnop"}));
}

TEST(ScreenRowsTest, AnOpenRowIsContinuedAndRewrapped) {
  Screen s(10, 10);
  s.model.AddText("Score: ", false);
  EXPECT_FALSE(s.model.LineComplete());
  s.model.AddText("75", false);
  s.model.AddText("% and more", true);
  EXPECT_TRUE(s.model.LineComplete());
  s.model.AddText("next", true);
  EXPECT_EQ(s.Rows(), (Lines{"Score: 75%", "and more", "next"}));
}

TEST(ScreenRowsTest, AContinuationKeepsTheBlankThatEndedAFullOpenRow) {
  Screen s(10, 10);
  // Eleven characters at width 10, the last a blank. Were it trimmed, the next text would join on
  // as bbbbcc.
  s.model.AddText("aaaaa bbbb ", false);
  s.model.AddText("cc", true);
  EXPECT_EQ(s.Rows(), (Lines{"aaaaa bbbb", "cc"}));
}

TEST(ScreenRowsTest, ContinuationAfterTheNewlineMarkerStartsWithABlank) {
  Screen s(20, 10);
  s.model.AddText("Hello", false);
  // The marker becomes a row holding a single blank, and its own true is ignored; World then
  // continues that blank.
  s.model.AddText("^^^^^", true);
  EXPECT_FALSE(s.model.LineComplete());  // the marker leaves it as it was
  s.model.AddText("World", true);
  EXPECT_EQ(s.Rows(), (Lines{"Hello", " World"}));
}

TEST(ScreenRowsTest, TheMarkerAlsoScrolls) {
  Screen s(20, 4);
  for (const char* t : {"a", "b", "c"}) s.model.AddText(t, true);
  s.model.AddText("^^^^^", true);
  EXPECT_EQ(s.Rows(), (Lines{"b", "c", " "}));
}

TEST(ScreenRowsTest, ClsWithAnOpenRowStartsTheNextOutputAfresh) {
  Screen s(20, 10);
  s.model.AddText("Half a", false);
  s.model.Cls();
  EXPECT_TRUE(s.Rows().empty());
  EXPECT_FALSE(s.model.LineComplete());
  s.model.AddText("There", false);
  s.model.AddText(" we go", true);
  EXPECT_EQ(s.Rows(), (Lines{"There we go"}));
}

TEST(ScreenRowsTest, LineBreaksStartRowsAndEmptyTextIsAnEmptyRow) {
  Screen s(20, 10);
  s.model.AddText("one\r\ntwo\nthree\rfour", true);
  s.model.AddText("", true);
  s.model.AddText("end\r\n", true);
  EXPECT_EQ(s.Rows(), (Lines{"one", "two", "three", "four", "", "end", ""}));
}

TEST(ScreenRowsTest, AShrunkScreenComesBackWithinItsRowsAtTheNextPrint) {
  Screen s(20, 10);
  for (int i = 1; i <= 9; ++i) s.model.AddText(std::to_string(i), true);
  // The limit is now 3, so the next print has to drop seven rows at once: ten would stand, and 8,
  // 9 and new remain.
  s.rows_fit = 4;
  s.model.AddText("new", true);
  EXPECT_EQ(s.Rows(), (Lines{"8", "9", "new"}));
}

TEST(ScreenRowsTest, AScreenWithoutRoomHoldsOnlyTheNewestRow) {
  // R - 1 would be -1 here; one row is kept all the same.
  Screen s(20, 0);
  s.model.AddText("a", true);
  s.model.AddText("b", true);
  EXPECT_EQ(s.Rows(), (Lines{"b"}));
}

}  // namespace
}  // namespace fw
