// The debug window of the running program: the log keeps the newest lines that fit, less two,
// and the font chooser and the window's size re-measure what fits.
#include <gmock/gmock.h>

#include <QFontDialog>
#include <QScrollBar>
#include <QTextBlock>

#include "desktop_fixture.h"
#include "windows_support/text_announcements.h"

namespace fw {
namespace {

using ::testing::ElementsAre;
using testing::WhenModal;

using DebugWindowTest = testing::DesktopTest;

// Every line of the view lies whole inside it, as a person sees it.
bool AllLinesWhole(TSMemo& memo) {
  for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next()) {
    if (memo.LineGeometry(b).bottom() > memo.viewport()->height()) return false;
  }
  return true;
}

TEST_F(DebugWindowTest, KeepsTheNewestLinesThatFitLessTwo) {
  Start();
  TSMemo& memo = *program->debug_window()->Memo1();
  const int fit = memo.VisibleLines();
  ASSERT_GT(fit, 10);
  for (int i = 0; i < 3 * fit; ++i) program->trace().AddText(std::to_string(i));
  program->trace().AddText("");  // an empty line counts like any other
  const std::vector<std::string> lines = DebugLines();
  ASSERT_EQ(static_cast<int>(lines.size()), fit - 2);
  EXPECT_EQ(lines.back(), "");
  EXPECT_EQ(lines.front(), std::to_string(3 * fit - (fit - 3)));
  EXPECT_EQ(memo.verticalScrollBar()->value(), 0);  // never needs scrolling
  EXPECT_TRUE(AllLinesWhole(memo));

  // A few more, after the window caught up: it drops as many of its oldest as come in.
  for (const char* line : {"a", "b", "c"}) program->trace().AddText(line);
  const std::deque<std::string>& log = program->trace().Lines();
  EXPECT_EQ(DebugLines(), std::vector<std::string>(log.begin(), log.end()));
  EXPECT_EQ(DebugLines().back(), "c");
}

// A screen reader hears the lines a burst adds, not the whole log again.
TEST_F(DebugWindowTest, ABurstAnnouncesOnlyTheLinesItAdds) {
  Start();
  TSMemo& memo = *program->debug_window()->Memo1();
  for (int i = 0; i < memo.VisibleLines(); ++i)
    program->trace().AddText("old " + std::to_string(i));
  DebugLines();
  testing::TextAnnouncements heard(memo);
  for (const char* line : {"a", "b", "c"}) program->trace().AddText(line);
  const std::vector<std::string> lines = DebugLines();
  EXPECT_EQ(heard.Inserted(), QStringList{"\na\nb\nc"});
  EXPECT_EQ(heard.Updates(), 0);
  const std::deque<std::string>& log = program->trace().Lines();
  EXPECT_EQ(lines, std::vector<std::string>(log.begin(), log.end()));
}

TEST_F(DebugWindowTest, ClickChoosesTheFontAndTheLinesThatFitAreMeasuredAgain) {
  Start();
  TSMemo& memo = *program->debug_window()->Memo1();
  const int fit_before = memo.VisibleLines();
  QFont offered;
  WhenModal([&](QWidget* chooser) {
    offered = qobject_cast<QFontDialog*>(chooser)->currentFont();
    testing::Press(chooser, QStringLiteral("Cancel"));
  });
  QTest::mouseClick(memo.viewport(), Qt::LeftButton);
  EXPECT_EQ(QFontInfo(offered).pixelSize(), 13);
  EXPECT_EQ(memo.font().pixelSize(), 13);  // cancel the first time: the starting font

  WhenModal([&](QWidget* chooser) {
    QFont big = offered;
    big.setPointSize(24);
    qobject_cast<QFontDialog*>(chooser)->setCurrentFont(big);
    testing::Press(chooser, QStringLiteral("OK"));
  });
  QTest::mouseClick(memo.viewport(), Qt::LeftButton);
  EXPECT_EQ(memo.font().pointSize(), 24);
  const int fit_big = memo.VisibleLines();
  EXPECT_LT(fit_big, fit_before);
  for (int i = 0; i < 200; ++i) program->trace().AddText("line");
  EXPECT_EQ(static_cast<int>(DebugLines().size()), fit_big - 2);
  EXPECT_TRUE(AllLinesWhole(memo));
}

TEST_F(DebugWindowTest, HiddenItDropsTheLinesAndShownAgainItKeepsWhatItHad) {
  Start();
  program->trace().AddText("kept");
  Click("CheckBox1");
  program->trace().AddText("dropped");
  Click("CheckBox1");
  EXPECT_THAT(DebugLines(), ElementsAre("PROGRAM START", " ", "kept"));
  EXPECT_EQ(program->debug_window()->cursor().shape(), Qt::ForbiddenCursor);
  EXPECT_FALSE(program->debug_window()->windowFlags() & Qt::WindowCloseButtonHint);
}

}  // namespace
}  // namespace fw

namespace fw {
namespace {

// The window takes the screen's usable height, frame included; once placed, the author may
// still move it where it suits, and it stays there.
TEST_F(DebugWindowTest, SpansTheUsableHeightAndStaysWhereTheAuthorMovesIt) {
  Start();
  QWidget* debug = program->debug_window();
  const QRect area = debug->screen()->availableGeometry();
  EXPECT_EQ(debug->frameGeometry().topLeft(), area.topLeft());
  EXPECT_EQ(debug->frameGeometry().height(), area.height());
  debug->move(area.topLeft() + QPoint(40, 30));
  QApplication::processEvents();
  EXPECT_EQ(debug->frameGeometry().topLeft(), area.topLeft() + QPoint(40, 30));
}

}  // namespace
}  // namespace fw
