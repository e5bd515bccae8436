// The sample game played to its win through the real play window, as a player types it.

#include <gtest/gtest.h>

#include <QTextBlock>
#include <QTextLayout>
#include <algorithm>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/scratch_dir.h"
#include "interpreter/transcript.h"
#include "interpreter/windows/play_window_fixture.h"
#include "project_loader.h"

namespace fw::testing {
namespace {

std::unique_ptr<Project> SampleProject() {
  play::StderrPrompter prompter(stderr);
  return play::LoadForPlay(FW_SAMPLE_DIR, prompter);
}

// A line the player types, with the buttons pressed in the boxes it brings up.
struct Step {
  std::string command;
  std::vector<QString> answers;
};

struct Walkthrough {
  std::vector<QString> opening;  // the boxes of the opening
  std::vector<Step> steps;
};

// The typed lines of the recorded walkthrough. A line typed right after a box's text answers
// that box: Enter for a key box, the first letter of Yes or No for a question.
Walkthrough ReadWalkthrough(const Project& project) {
  const auto bytes = ReadWholeFile(FW_WALKTHROUGH);
  EXPECT_TRUE(bytes && bytes->has_value());
  const auto transcript = ParseTranscript(**bytes);
  EXPECT_TRUE(transcript) << transcript.error().text;
  const std::string key_text = project.int_messages.GetMessageText(14);
  const std::string questions[] = {project.int_messages.GetMessageText(10),
                                   project.int_messages.GetMessageText(12)};
  Walkthrough walk;
  std::string before;
  for (const std::string& line : transcript->lines) {
    if (!line.starts_with(kInputPrefix)) {
      before = line;
      continue;
    }
    const std::string typed = line.substr(kInputPrefix.size());
    std::vector<QString>& answers = walk.steps.empty() ? walk.opening : walk.steps.back().answers;
    if (before == key_text) {
      answers.push_back("OK");
    } else if (before == questions[0] || before == questions[1]) {
      answers.push_back(!typed.empty() && (typed[0] == 'y' || typed[0] == 'Y') ? "Yes" : "No");
    } else {
      walk.steps.push_back({typed, {}});
    }
    before.clear();
  }
  return walk;
}

// Every row is drawn on one line no wider than the screen: with the widget's own wrapping at
// the screen's width switched on, no row breaks.
void ExpectEachRowOneLine(TSMemo& memo) {
  memo.setLineWrapMode(QPlainTextEdit::WidgetWidth);
  for (QTextBlock b = memo.document()->firstBlock(); b.isValid(); b = b.next()) {
    memo.document()->documentLayout()->blockBoundingRect(b);  // lays the row out
    ASSERT_NE(b.layout(), nullptr);
    EXPECT_EQ(b.layout()->lineCount(), 1) << b.text().toStdString();
    if (b.layout()->lineCount() > 0) {
      EXPECT_LE(b.layout()->lineAt(0).naturalTextWidth(), memo.TextWidth())
          << b.text().toStdString();
    }
  }
  memo.setLineWrapMode(QPlainTextEdit::NoWrap);
}

bool Holds(const Lines& rows, const std::string& row) {
  return std::find(rows.begin(), rows.end(), row) != rows.end();
}

TEST(SampleWalkthrough, PlayedToItsWinThroughTheWindowShowsTheModelsRows) {
  PlayWindow play(SampleProject);
  const Walkthrough walk = ReadWalkthrough(play.GameProject());
  ASSERT_GT(walk.steps.size(), 20u);

  play.ExpectBoxes(walk.opening);
  play.Open();
  const int rows_fit = play.R();
  ASSERT_GT(rows_fit, 10);
  EXPECT_EQ(play.Shown(), play.ModelRows());
  play.Trace().Take();
  play.ModelTrace().Take();

  for (const Step& step : walk.steps) {
    SCOPED_TRACE(step.command);
    play.ExpectBoxes(step.answers);
    play.Type(QString::fromStdString(step.command));
    const Lines shown = play.Shown();
    ASSERT_EQ(shown, play.ModelRows());
    EXPECT_EQ(play.Trace().Take(), play.ModelTrace().Take());
    EXPECT_LE(static_cast<int>(shown.size()), rows_fit - 1);
    ASSERT_GE(shown.size(), 2u);
    EXPECT_EQ(Lines(shown.end() - 2, shown.end()), (Lines{" ", "What next?"}));
    if (!play.Window().isVisible()) break;
    std::string echo = step.command;
    for (char& c : echo) c = Cp1252Capital(c);
    EXPECT_TRUE(Holds(shown, echo)) << "the echo in capitals";
    ExpectEachRowOneLine(play.Window().Memo1());
    EXPECT_TRUE(play.Window().Edit1().text().isEmpty());
  }

  // The win: the wreck turns away, the score, the turns, then END declined closes the window.
  EXPECT_FALSE(play.Window().isVisible());
  const Lines shown = play.Shown();
  EXPECT_TRUE(Holds(shown, "You have scored 100%"));
  EXPECT_TRUE(Holds(shown, "You have taken 27 turns."));
  EXPECT_EQ(static_cast<int>(shown.size()), rows_fit - 1) << "a long output fills the screen";
  ASSERT_GE(play.Seen().size(), 3u);
  const std::size_t last = play.Seen().size() - 1;
  const SeenBox& key = play.Seen()[last - 1];
  EXPECT_EQ(key.caption, "FBW");
  EXPECT_EQ(key.text, "Press a key...");
  EXPECT_EQ(key.icon, QMessageBox::NoIcon);
  EXPECT_EQ(key.buttons, "OK");
  EXPECT_EQ(play.SeenAt()[last - 1], QPoint(100, 100));
  EXPECT_EQ(play.SeenApplicationTitle()[last - 1], "FBW");
  EXPECT_NE(ApplicationTitle(), "FBW") << "restored after the box";
  const SeenBox& end = play.Seen()[last];
  EXPECT_EQ(end.caption, "END");
  EXPECT_EQ(end.text, "Game Over\nDo you want to play again?");
  EXPECT_EQ(end.icon, QMessageBox::NoIcon);
  EXPECT_EQ(end.buttons, "Yes|No");
}

TEST(SampleWalkthrough, OneTurnTracesWhatTheInterpreterDid) {
  PlayWindow play(SampleProject);
  play.ExpectBoxes({"OK"});
  play.Open();
  play.Trace().Take();
  play.ModelTrace().Take();
  play.Type("help");
  const Lines trace = play.Trace().Take();
  ASSERT_FALSE(trace.empty());
  EXPECT_EQ(trace.front(), "User entered : \"HELP\"");
  EXPECT_TRUE(Holds(trace, "  Phrase is: \"HELP \"")) << ::testing::PrintToString(trace);
  EXPECT_TRUE(Holds(trace, "In ProcessActionTables.  Processing Table 3"));
  EXPECT_EQ(trace, play.ModelTrace().Take());
}

TEST(SampleWalkthrough, TheDesktopsCloseDuringTheOpeningsKeyBoxComesAfterTheOpening) {
  PlayWindow play(SampleProject);
  WhenModal([&](QWidget* box) {
    play.Window().close();
    EXPECT_TRUE(play.Window().isVisible());
    Press(box, "OK");
  });
  play.Open();
  EXPECT_FALSE(play.Window().isVisible());
  ASSERT_FALSE(play.Shown().empty());
  EXPECT_EQ(play.Shown().back(), "What next?") << "the opening ran to its end";
}

}  // namespace
}  // namespace fw::testing
