// The live game pane, driven through its widgets offscreen: turns typed in its command line, an
// edit replayed, its boxes answered in the pane, a game kept and the state view following it.

#include "interpreter/windows/live_play_view.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <QTextBlock>
#include <QTimer>
#include <functional>

#include "database/change_tracker.h"
#include "interpreter/windows/play_window_fixture.h"
#include "interpreter/windows/state_view.h"
#include "interpreter/windows/transcripts_view.h"

namespace fw::testing {
namespace {

// The house with a lamp and a way to quit, and the pane wired as the desktop wires it.
struct Pane {
  Pane() {
    ProjectBuilder b(project);
    AddHouse(b).Word("QUIT", kVerb, 32).Message(1, "A brass lamp.").Message(2, "Goodbye.");
    b.Entry(3, "EXAMINE", "LAMP", "MESSAGE 1 DONE").Entry(3, "QUIT", "*", "QUIT MESSAGE 2 END");
    live.UseSeed(5);
    live.resize(600, 500);
    live.show();
    live.activateWindow();
    EXPECT_TRUE(QTest::qWaitForWindowActive(&live));
    live.Refresh(project);
    // Every change of the screen's text, to see that it only ever appends or replaces its end.
    QObject::connect(live.Screen().document(), &QTextDocument::contentsChange,
                     [this](int from, int, int) { changed_from = std::min(changed_from, from); });
  }
  void Type(const QString& line) {
    TypeText(&live.Command(), line);
    QTest::keyClick(&live.Command(), Qt::Key_Return);
  }
  // An edit of the author's project, as the workbench hears of it.
  ChangeSet Edit(const std::function<void(Project&)>& change) {
    ChangeTracker tracker(project);
    change(project);
    ChangeSet changes = tracker.TakeChanges(project);
    live.Refresh(project, changes);
    return changes;
  }
  Lines Marked() {
    Lines rows;
    for (const QTextEdit::ExtraSelection& mark : live.Screen().extraSelections()) {
      rows.push_back(mark.cursor.block().text().toStdString());
    }
    return rows;
  }
  QStringList NoteTexts() {
    QStringList texts;
    for (int i = 0; i < live.Notes().count(); ++i) texts << live.Notes().item(i)->text();
    return texts;
  }
  int BlockStart(const char* text) {
    for (QTextBlock b = live.Screen().document()->firstBlock(); b.isValid(); b = b.next()) {
      if (b.text() == QLatin1String(text)) return b.position();
    }
    ADD_FAILURE() << "no row " << text;
    return -1;
  }
  int EndOfText() { return live.Screen().document()->characterCount() - 1; }

  Project project{".", Access::kReadOnly};
  CapturedTrace trace;
  qt::TTestUnit window{project, trace};
  qt::TranscriptsView transcripts{project};
  qt::StateView state{window};
  qt::LivePlayView live{transcripts, state};
  int changed_from = 1 << 30;
};

TEST(LivePlayViewTest, TurnsAppendAnEditReplaysToTheSameTurnWithTheNewRowMarked) {
  Pane p;
  EXPECT_EQ(ShownRows(p.live.Screen()), (Lines{"You are in the hall.", " ", "What next?"}));
  for (const char* line : {"N", "SOUTH", "EXAMINE LAMP"}) {
    const int end = p.EndOfText();
    p.changed_from = 1 << 30;
    p.Type(QString::fromLatin1(line));
    EXPECT_GE(p.changed_from, end) << line << ": only the new rows are added";
  }
  EXPECT_TRUE(p.live.Command().text().isEmpty());
  EXPECT_EQ(ShownRows(p.live.Screen()).end()[-3], "A brass lamp.");

  p.changed_from = 1 << 30;
  p.Edit([](Project& project) { project.messages.At(0).text = "A dented lamp."; });
  EXPECT_EQ(p.Marked(), Lines{"A dented lamp."});
  EXPECT_EQ(p.changed_from, p.BlockStart("A dented lamp.") - 1)
      << "the rows before the first one that changed stay as they were, but for its line break";
  EXPECT_EQ(ShownRows(p.live.Screen()).back(), "What next?") << "where the player was";
  EXPECT_EQ(p.NoteTexts(),
            QStringList{QStringLiteral("Turn 3 (> EXAMINE LAMP): 1 row came out differently.")});
  EXPECT_TRUE(
      p.live.Status().text().startsWith(QStringLiteral("Replayed 3 typed lines after the edit.")))
      << p.live.Status().text().toStdString();

  // The note, chosen from the keyboard, shows its row.
  p.live.Notes().setFocus();
  QTest::keyClick(&p.live.Notes(), Qt::Key_Down);
  EXPECT_EQ(p.live.Screen().textCursor().block().text(), QStringLiteral("A dented lamp."));

  p.Type(QStringLiteral("N"));
  EXPECT_EQ(p.live.Game()->State()->Here(), 2) << "the game goes on from the replay";

  p.live.findChild<QPushButton*>(QStringLiteral("LiveKeepBtn"))->click();
  ASSERT_EQ(p.transcripts.Unsaved().size(), 1u);
  EXPECT_EQ(p.transcripts.Unsaved()[0].lines, p.live.Game()->Rows());
  EXPECT_EQ(p.transcripts.Unsaved()[0].settings.seed, 5u);

  QTest::keyClick(&p.live.Command(), Qt::Key_F6);
  EXPECT_TRUE(p.state.isVisible());
  EXPECT_EQ(p.state.windowTitle(), QStringLiteral("Game state: live game"));
  EXPECT_GT(p.state.Tree().topLevelItemCount(), 1) << "not \"No game in play\"";
}

TEST(LivePlayViewTest, TheGamesQuestionsAreAnsweredInThePaneAndAnEditMeanwhileWaitsForTheTurn) {
  Pane p;
  QStringList asked;
  // The question, then END's: each answered from the pane's own buttons, the second after an
  // edit that arrives while the first waits.
  const auto answer = [&](const char* button, std::function<void()> then) {
    QTimer::singleShot(0, [&, button, then] {
      asked << p.live.findChild<QLabel*>(QStringLiteral("LiveBoxText"))->text();
      EXPECT_TRUE(p.live.Box().isVisible());
      EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "no modal box";
      EXPECT_TRUE(p.live.Command().isReadOnly());
      if (then) then();
      auto* b = p.live.findChild<QPushButton*>(QString::fromLatin1(button));
      ASSERT_TRUE(b->hasFocus() || std::string_view(button) == "LiveNoBtn");
      b->click();
    });
  };
  answer("LiveYesBtn", [&] {
    EXPECT_EQ(QString::fromStdString(ShownRows(p.live.Screen()).back()), asked.back())
        << "the rows up to the box are shown, its question last";
    answer("LiveNoBtn", nullptr);
    p.Edit([](Project& project) { project.messages.At(1).text = "Farewell."; });
  });
  p.Type(QStringLiteral("QUIT"));
  ASSERT_EQ(asked.size(), 2);
  EXPECT_FALSE(p.live.Box().isVisible());
  EXPECT_FALSE(p.live.Game()->InPlay());
  EXPECT_TRUE(p.live.Command().isReadOnly());
  EXPECT_TRUE(p.live.Status().text().contains(QStringLiteral("The game is over")));
  // The edit made during the turn was replayed after it, the answers coming from the lines.
  EXPECT_EQ(p.Marked(), Lines{"Farewell."});

  p.live.findChild<QPushButton*>(QStringLiteral("LiveNewGameBtn"))->click();
  EXPECT_TRUE(p.live.Game()->InPlay());
  EXPECT_FALSE(p.live.Command().isReadOnly());
  EXPECT_TRUE(p.Marked().empty());
  EXPECT_EQ(p.live.Notes().count(), 0);
}

TEST(LivePlayViewTest, OffTheGuiThreadANewerEditTakesThePlaceOfAReplayNotYetShown) {
  Pane p;
  p.Type(QStringLiteral("EXAMINE LAMP"));
  p.live.SetThreadFrom(0);
  int shown = 0;
  QObject::connect(&p.live, &qt::LivePlayView::StepShown, [&] { ++shown; });
  p.Edit([](Project& project) { project.messages.At(0).text = "A dented lamp."; });
  EXPECT_TRUE(p.live.Replaying());
  EXPECT_TRUE(p.live.Command().isReadOnly()) << "no turn while the game is away";
  p.Edit([](Project& project) { project.messages.At(0).text = "A rusty lamp."; });
  QTRY_VERIFY(!p.live.Replaying());
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(p.Marked(), Lines{"A rusty lamp."});
  EXPECT_FALSE(p.live.Command().isReadOnly());
}

}  // namespace
}  // namespace fw::testing
