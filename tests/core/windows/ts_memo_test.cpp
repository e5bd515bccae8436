/*
 * Checks the memo's count of visible lines against a second count taken from the geometry of its
 * text blocks.
 */
#include "core/windows/ts_memo.h"

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QWidget>

#include "core/windows/qt_text.h"

namespace fw {
namespace {

// The lines a person sees whole: filled far beyond its height and scrolled to the top, the
// control draws these blocks without cutting their bottom off.
int WholeLinesShown(TSMemo& memo) {
  QStringList lines;
  // 300 lines overfill even the tallest case: at 9 pixels a line, 1000 pixels hold 111.
  for (int i = 0; i < 300; ++i) lines << QStringLiteral("Line %1").arg(i);
  memo.SetLines(lines);
  memo.moveCursor(QTextCursor::Start);
  int whole = 0;
  for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next()) {
    // A bottom exactly at the viewport's height still counts as whole.
    if (memo.LineGeometry(b).bottom() > memo.viewport()->height()) break;
    ++whole;
  }
  memo.clear();
  return whole;
}

struct MemoCase {
  int height;
  int pixel_size;
};

class TSMemoMeasure : public ::testing::TestWithParam<MemoCase> {};

TEST_P(TSMemoMeasure, CountsTheWholeLinesItDraws) {
  QWidget window;
  auto* memo = new TSMemo(&window);
  QFont font = memo->font();
  font.setPixelSize(GetParam().pixel_size);
  memo->setFont(font);
  memo->setGeometry(8, 8, 601, GetParam().height);
  window.resize(620, GetParam().height + 16);
  window.show();
  // Taken while the memo is empty, so the count cannot depend on the text in it.
  const int measured = memo->MeasureVisibleLines();
  EXPECT_EQ(measured, WholeLinesShown(*memo));
  EXPECT_EQ(memo->VisibleLines(), measured);
  // Too low a memo may rightly show nothing: 57 pixels with a 13-pixel font pass this test (57 >=
  // 39), 40 with a 30-pixel font do not (40 < 90).
  if (GetParam().height >= 3 * GetParam().pixel_size) {
    EXPECT_GT(measured, 0);
  }
}

INSTANTIATE_TEST_SUITE_P(HeightsAndFonts, TSMemoMeasure,
                         ::testing::Values(MemoCase{393, 13}, MemoCase{393, 20}, MemoCase{223, 13},
                                           MemoCase{1000, 9}, MemoCase{57, 13}, MemoCase{40, 30},
                                           MemoCase{101, 16}, MemoCase{5, 13}));

TEST(TSMemo, HiddenOrTooLowShowsNoLines) {
  QWidget window;
  auto* memo = new TSMemo(&window);
  memo->setGeometry(0, 0, 200, 200);
  EXPECT_EQ(memo->VisibleLines(), 0) << "hidden";
  window.show();
  EXPECT_GT(memo->VisibleLines(), 0);
  memo->resize(200, 4);
  EXPECT_EQ(memo->MeasureVisibleLines(), 0) << "lower than one line";
  memo->hide();
  EXPECT_EQ(memo->VisibleLines(), 0);
}

TEST(BoxText, EachLineBreakPairIsOneBreak) {
  // After c the run splits into "\n", "\n\r" and "\r", which makes three breaks; two equal
  // characters are no pair.
  EXPECT_EQ(BoxText("a\n\rb\r\nc\n\n\r\rd"), QStringLiteral("a\nb\nc\n\n\nd"));
  EXPECT_EQ(BoxText("caf\xe9"), QStringLiteral("caf\u00e9"));
}

}  // namespace
}  // namespace fw
