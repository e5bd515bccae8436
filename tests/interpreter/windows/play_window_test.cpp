// The play window on a small house game: its layout, the screen's rows against the row model's,
// the input line, the boxes, the end of a game and the next opening.

#include <gtest/gtest.h>

#include <QFontInfo>
#include <QScreen>
#include <QSignalSpy>
#include <QTimer>
#include <QToolTip>

#include "core/windows/qt_text.h"
#include "interpreter/input_rule_cases.h"
#include "interpreter/windows/input_capitals.h"
#include "interpreter/windows/play_window_fixture.h"
#include "windows_support/text_announcements.h"

namespace fw::testing {
namespace {

// Types lines into the real window through PlayWindow, which plays them in a row model on a second
// copy of the project once Open has made one. The checks compare the window's rows with literal
// rows, with the model's rows, or with both. Each verb of the house calls up one behaviour, such
// as an open row, a cleared screen, a box or a flood of rows. A box is modal and holds up the call
// that raised it, so its answer must be queued with ExpectBoxes or WhenModal before that call.
// LastTurnOf cuts the newest turn out of the screen.
constexpr Id kTwoRan = 6;
constexpr const char* kLongText =
    "The storm has torn the roof away and the rain comes down in long grey ropes that lash the "
    "floorboards, the table, the chairs and the old dog asleep by the cold hearth.";

// The house with a few verbs of its own. Table 1 and table 2 each leave a mark on the screen.
std::unique_ptr<Project> HouseProject() {
  // PlayWindow calls this twice, once for the window and once for the model, so each call must
  // build a new project with the same contents.
  auto project = std::make_unique<Project>(".", Access::kReadOnly);
  ProjectBuilder b(*project);
  AddHouse(b);
  b.Word("COUNT", kVerb, 20).Word("OPEN", kVerb, 21).Word("WIPE", kVerb, 22);
  b.Word("PAINT", kVerb, 23).Word("WAIT", kVerb, 24).Word("QUIT", kVerb, 25);
  b.Word("LONG", kVerb, 26).Word("BLANK", kVerb, 27).Word("FLOOD", kVerb, 28);
  b.Word("BEEP", kVerb, 29);
  b.Message(1, "Score: ").Message(2, " points").Message(3, "You wait.");
  b.Message(4, "You carry on.").Message(5, kLongText);
  b.Message(kTwoRan, "Table two ran.").Message(7, "Table one ran.");
  std::string flood;
  // The line breaks stand between the rows and not after row 60, so table 2's row follows it
  // directly.
  for (int i = 1; i <= 60; ++i) flood += "Water row " + std::to_string(i) + (i < 60 ? "\r\n" : "");
  b.Message(8, flood);
  b.Entry(1, "*", "*", "MESSAGE 7");
  b.Entry(2, "*", "*", "MESSAGE 6");
  b.Entry(3, "COUNT", "*", "TURNS DONE");
  // MES leaves its row open, PRINT 5 adds a 0 to it, and MESSAGE adds its text and ends it: one
  // row, "Score: 0 points".
  b.Entry(3, "OPEN", "*", "MES 1 PRINT 5 MESSAGE 2 DONE");
  b.Entry(3, "WIPE", "*", "MES 1 CLS MESSAGE 3 DONE");
  // The colour checks read these back as a background of 0, 0, 128 and a text of 255, 255, 0.
  b.Entry(3, "PAINT", "*", "BG 5 FG 12 DONE");
  b.Entry(3, "WAIT", "*", "ANYKEY MESSAGE 3 DONE");
  // The order of the two QUIT entries matters: a Yes goes on to END, while a No leaves this entry
  // and lets the next one print "You carry on."
  b.Entry(3, "QUIT", "*", "QUIT END");
  b.Entry(3, "QUIT", "*", "MESSAGE 4 DONE");
  b.Entry(3, "LONG", "*", "MESSAGE 5 DONE");
  b.Entry(3, "BLANK", "*", "MES 1 NEWLINE MESSAGE 2 DONE");
  b.Entry(3, "FLOOD", "*", "MESSAGE 8 DONE");
  b.Entry(3, "BEEP", "*", "BEEP 1 2 DONE");
  return project;
}

// The row before the prompt holds one space, not an empty text. Table 2's row tells a full opening
// from the restart after END, which lacks it.
const Lines kOpening = {"You are in the hall.", "Table one ran.", "Table two ran.", " ",
                        "What next?"};

// The rows of the last turn from its echo on, before its prompt.
Lines LastTurnOf(PlayWindow& play) {
  const Lines rows = play.Shown();
  // With fewer than two rows, end() - 2 would step before the first one.
  if (rows.size() < 2) return rows;
  // Starts at the blank row and walks back until the row above is an earlier prompt, or to the top
  // if that prompt has scrolled off or been cleared. After the first COUNT there are ten rows: it
  // starts at row 8 and stops at row 5, because row 4 is "What next?", and rows 5 to 7 are
  // returned.
  auto echo = rows.end() - 2;
  while (echo != rows.begin() && *(echo - 1) != "What next?") --echo;
  return Lines(echo, rows.end() - 2);
}

// GoogleTest builds a new fixture for each test, so each has its own window and model. The window
// is not opened here, which leaves a test free to attach spies or queue answers first.
class PlayWindowTest : public ::testing::Test {
 protected:
  PlayWindow play{HouseProject};

  Lines LastTurn() { return LastTurnOf(play); }
  // Needs an opened window: until Open has made the model, ModelRows returns no rows.
  void ExpectModelRows() { EXPECT_EQ(play.Shown(), play.ModelRows()); }
};

TEST_F(PlayWindowTest, OpensCentredAtItsSizeWithTheScreenFontAndNoCloseBox) {
  play.Open();
  auto& window = play.Window();
  EXPECT_EQ(window.objectName(), "TTestUnit");
  EXPECT_EQ(window.windowTitle(), "Project");
  EXPECT_EQ(window.size(), QSize(619, 441));
  EXPECT_EQ(window.windowModality(), Qt::ApplicationModal);
  const Qt::WindowFlags flags = window.windowFlags();
  EXPECT_FALSE(flags & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(flags & Qt::WindowMaximizeButtonHint);
  const QPoint centre = window.screen()->availableGeometry().center();
  // Halving odd and even sizes can round differently, so one pixel is allowed over both axes
  // together.
  EXPECT_LE((window.frameGeometry().center() - centre).manhattanLength(), 1);

  EXPECT_EQ(window.Memo1().objectName(), "Memo1");
  EXPECT_EQ(window.Memo1().geometry(), QRect(8, 8, 601, 393));
  EXPECT_TRUE(window.Memo1().isReadOnly());
  EXPECT_EQ(window.Edit1().objectName(), "Edit1");
  EXPECT_EQ(window.Edit1().geometry(), QRect(0, 441 - 24, 619, 24));
  EXPECT_EQ(window.focusWidget(), &window.Edit1());

  // QFontInfo tells the font really in use, where QFont holds the one asked for. Liberation Sans
  // commonly stands in for Arial, so either passes.
  const QFontInfo font(window.Memo1().font());
  EXPECT_TRUE(font.family() == "Arial" || font.family() == "Liberation Sans")
      << font.family().toStdString();
  EXPECT_EQ(font.pixelSize(), 13);
  EXPECT_EQ(window.Memo1().palette().color(QPalette::Text), QColor(Qt::black));
  EXPECT_EQ(play.Shown(), kOpening);
}

TEST_F(PlayWindowTest, ATurnEchoesInCapitalsAndAnEmptyEnterDoesNothing) {
  play.Open();
  // Empties the trace of the opening, so that the check below sees only what the two empty Enters
  // wrote.
  play.Trace().Take();
  play.Type("");
  play.Type("");
  EXPECT_EQ(play.Shown(), kOpening);
  EXPECT_TRUE(play.Trace().Take().empty());
  // The reply is 0 turns: the empty lines did not count, and the entry prints before its own turn
  // is added. The next COUNT therefore says 1.
  play.Type("count");
  EXPECT_EQ(play.Shown(),
            (Lines{"You are in the hall.", "Table one ran.", "Table two ran.", " ", "What next?",
                   "COUNT", "You have taken 0 turns.", "Table two ran.", " ", "What next?"}));
  play.Type("Count");
  EXPECT_EQ(LastTurn(), (Lines{"COUNT", "You have taken 1 turn.", "Table two ran."}));
  ExpectModelRows();
}

TEST_F(PlayWindowTest, OpenRowsAreContinuedOnTheScreenAsInTheModel) {
  play.Open();
  play.Type("open");  // MES, PRINT and MESSAGE build one row
  EXPECT_EQ(LastTurn(), (Lines{"OPEN", "Score: 0 points", "Table two ran."}));
  play.Type("blank");  // after the empty row the continuation starts with its blank
  EXPECT_EQ(LastTurn(), (Lines{"BLANK", "Score: ", "  points", "Table two ran."}));
  ExpectModelRows();
  play.Type("wipe");  // CLS with the row open: the next text starts a row of its own
  // CLS takes the echo and the open "Score: " with it, so the whole screen is down to four rows.
  EXPECT_EQ(play.Shown(), (Lines{"You wait.", "Table two ran.", " ", "What next?"}));
  ExpectModelRows();
}

TEST_F(PlayWindowTest, LongOutputKeepsTheNewestRMinusOneRowsWrappedAtTheScreen) {
  play.Open();
  play.Type("long");
  const Lines turn = LastTurn();
  // Four is the least for a wrapped message: the echo, two rows of text and table 2's row.
  ASSERT_GE(turn.size(), 4u) << "the long message takes more than one row";
  const auto& wrap = play.Window().Wrap();
  for (const std::string& row : turn) EXPECT_LE(wrap.Width(row), play.Window().Memo1().TextWidth());
  ExpectModelRows();
  play.Type("flood");
  const Lines shown = play.Shown();
  EXPECT_EQ(static_cast<int>(shown.size()), play.R() - 1);
  EXPECT_EQ(shown.back(), "What next?");
  // Counted from the end: the prompt, the blank row, table 2's row, then the last row of water.
  EXPECT_EQ(shown[shown.size() - 4], "Water row 60");
  ExpectModelRows();
}

// A screen reader hears what a turn adds, not the whole screen again: the rows that scroll off
// go, and the new rows come in one insertion.
TEST_F(PlayWindowTest, ATurnAnnouncesOnlyTheRowsItAdds) {
  play.Open();
  // Attached after Open, so the opening's rows are not among what is heard.
  TextAnnouncements heard(play.Window().Memo1());
  play.Type("count");
  // The insertion begins with a line break because it goes in behind "What next?", the last row
  // already there.
  EXPECT_EQ(heard.Inserted(),
            QStringList{"\nCOUNT\nYou have taken 0 turns.\nTable two ran.\n \nWhat next?"});
  EXPECT_EQ(heard.Updates(), 0);
  ExpectModelRows();

  // More rows than the screen holds: every shown row goes, the newest R - 1 come in.
  heard.Clear();
  play.Type("flood");
  const Lines shown = play.Shown();
  ASSERT_EQ(static_cast<int>(shown.size()), play.R() - 1);
  QStringList rows;
  for (const std::string& row : shown) rows << QString::fromStdString(row);
  // No line break leads here, since no old row stays for the new ones to follow.
  EXPECT_EQ(heard.Inserted(), QStringList{rows.join(u'\n')});
  EXPECT_EQ(heard.Updates(), 0);
  ExpectModelRows();

  // A turn after a full screen: the oldest rows leave the top, the turn's rows come in.
  heard.Clear();
  // COUNT and FLOOD have been played by now, hence 2 turns in the reply.
  play.Type("count");
  EXPECT_EQ(heard.Inserted(),
            QStringList{"\nCOUNT\nYou have taken 2 turns.\nTable two ran.\n \nWhat next?"});
  EXPECT_EQ(heard.Updates(), 0);
  ExpectModelRows();
}

TEST_F(PlayWindowTest, TheInputLineMakesCapitalsAndRefusesWhatTheFilesCannotHold) {
  play.Open();
  QLineEdit& edit = play.Window().Edit1();
  // The accented letters here have capitals in Windows-1252, even where the two lie far apart, as
  // with y diaeresis. The sharp s has no single capital there and stays as typed.
  TypeText(&edit, QString::fromUtf8("get caf\u00e9 \u0153uvre \u00ff \u0161 \u00df"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("GET CAF\u00c9 \u0152UVRE \u0178 \u0160 \u00df"));
  TypeText(&edit, QString::fromUtf8("\u2603"));
  EXPECT_EQ(edit.text(), QString::fromUtf8("GET CAF\u00c9 \u0152UVRE \u0178 \u0160 \u00df"))
      << "the snowman has no Windows-1252 byte";
  EXPECT_EQ(QToolTip::text(), "The character U+2603 cannot be stored in the project files.");
  edit.clear();
  // The characters arrive one by one, so the n is taken before the snowman is refused.
  TypeText(&edit, QString::fromUtf8("n\u2603"));
  EXPECT_EQ(edit.text(), "N");
  // Enter goes straight to the widget and not through Type, so the model does not play this line
  // and its rows cannot be compared afterwards.
  QTest::keyClick(&edit, Qt::Key_Return);
  // The opening fills rows 0 to 4, so the echo is row 5.
  EXPECT_EQ(play.Shown()[5], "N");
  EXPECT_EQ(play.Shown()[6], "You are in the kitchen.");
}

// The play input rule's cases, each pasted whole into the input line: a text taken becomes the
// field's, a text refused leaves the line as it was and the reason is told.
TEST_F(PlayWindowTest, TheInputLineFollowsThePlayInputRule) {
  play.Open();
  QLineEdit& edit = play.Window().Edit1();
  const auto* rule = qobject_cast<const qt::InputCapitals*>(edit.validator());
  ASSERT_NE(rule, nullptr);
  QSignalSpy refused(rule, &qt::InputCapitals::Refused);
  for (const InputRuleCase& c : kInputRuleCases) {
    const QString typed = QString::fromUtf8(c.typed.data(), static_cast<qsizetype>(c.typed.size()));
    // The line is emptied before the spy, so that no signal set off by the clearing is counted for
    // the case.
    edit.clear();
    refused.clear();
    // insert puts the whole text to the validator at once, so a refused text gives one signal and
    // not one for each character.
    edit.insert(typed);
    if (c.refusal.empty()) {
      EXPECT_EQ(edit.text(), FromBytes(c.field)) << c.typed;
      EXPECT_EQ(refused.count(), 0) << c.typed;
    } else {
      EXPECT_EQ(edit.text(), "") << c.typed;
      ASSERT_EQ(refused.count(), 1) << c.typed;
      EXPECT_EQ(refused.front().front().toString().toStdString(), c.refusal);
    }
  }
}

TEST_F(PlayWindowTest, AClickOnTheScreenGivesTheFocusBackToTheInputLine) {
  play.Open();
  // Moves the focus away first: Edit1 has it from the opening, and the last check would otherwise
  // hold without a click.
  play.Window().Memo1().setFocus();
  EXPECT_EQ(play.Window().focusWidget(), &play.Window().Memo1());
  // A text edit gets its mouse events through its viewport, so the click must go there.
  QTest::mouseClick(play.Window().Memo1().viewport(), Qt::LeftButton);
  EXPECT_EQ(play.Window().focusWidget(), &play.Window().Edit1());
}

TEST_F(PlayWindowTest, QuitAnsweredNoCarriesOnAndYesEndsTheGame) {
  play.Open();
  play.ExpectBoxes({"No"});
  play.Type("quit");
  ASSERT_EQ(play.Seen().size(), 1u);
  EXPECT_EQ(play.Seen()[0].caption, "QUIT");
  EXPECT_EQ(play.Seen()[0].text, "Do you really want to quit?");
  EXPECT_EQ(play.Seen()[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(play.Seen()[0].buttons, "Yes|No");
  EXPECT_EQ(LastTurn(), (Lines{"QUIT", "You carry on.", "Table two ran."}));
  // One line brings up two boxes: Yes confirms QUIT, No declines another game at END.
  play.ExpectBoxes({"Yes", "No"});
  play.Type("quit");
  // Seen keeps the earlier box too: one from the first quit and two from this one, so END is at
  // index 2.
  ASSERT_EQ(play.Seen().size(), 3u);
  EXPECT_EQ(play.Seen()[2].caption, "END");
  EXPECT_EQ(play.Seen()[2].text, "Game Over\nDo you want to play again?");
  EXPECT_FALSE(play.Window().isVisible()) << "declined: the window closes";
  EXPECT_EQ(LastTurn(), (Lines{"QUIT"})) << "the prompt is still printed";
  ExpectModelRows();
}

TEST_F(PlayWindowTest, EndAnsweredYesStartsAFreshGameWithoutTableTwo) {
  play.Open();
  // Leaves the hall and changes the colours, so that the restart has a place and a turn count to
  // reset and colours to keep.
  play.Type("n");
  play.Type("paint");
  play.ExpectBoxes({"Yes", "Yes"});
  play.Type("quit");
  EXPECT_TRUE(play.Window().isVisible());
  EXPECT_EQ(play.Shown(), (Lines{"You are in the hall.", "Table one ran.", " ", "What next?"}));
  ExpectModelRows();
  play.Type("count");
  EXPECT_EQ(LastTurn(), (Lines{"COUNT", "You have taken 0 turns.", "Table two ran."}));
  const QPalette colours = play.Window().Memo1().palette();
  EXPECT_EQ(colours.color(QPalette::Base), QColor(0, 0, 128)) << "the colours survive a restart";
  EXPECT_EQ(colours.color(QPalette::Text), QColor(255, 255, 0));
}

TEST_F(PlayWindowTest, TheKeyBoxStandsAtItsPlaceUnderTheTitleFbw) {
  play.Open();
  SetApplicationTitle(QStringLiteral("Project 1995/6 - Fablewright"));
  // Qt may add this name to window captions, so the box's short title must not be made by changing
  // it.
  const QString display_name = QGuiApplication::applicationDisplayName();
  play.ExpectBoxes({"OK"});
  play.Type("wait");
  ASSERT_EQ(play.Seen().size(), 1u);
  EXPECT_EQ(play.Seen()[0].caption, "FBW");
  EXPECT_EQ(play.Seen()[0].text, "Press a key...");
  EXPECT_EQ(play.Seen()[0].icon, QMessageBox::NoIcon);
  EXPECT_EQ(play.Seen()[0].buttons, "OK");
  EXPECT_EQ(play.SeenAt()[0], QPoint(100, 100));
  EXPECT_EQ(play.SeenApplicationTitle()[0], "FBW");
  EXPECT_EQ(ApplicationTitle(), "Project 1995/6 - Fablewright") << "restored after the box";
  EXPECT_EQ(QGuiApplication::applicationDisplayName(), display_name) << "no caption changed";
  EXPECT_EQ(LastTurn(), (Lines{"WAIT", "You wait.", "Table two ran."}));
}

// The desktop is asked for a title bar with minimise and maximise, without a system menu, and
// the key box is wide enough for the desktop to show its short title beside the title bar's icon
// and buttons.
TEST_F(PlayWindowTest, TheDesktopGetsNoSystemMenuAndRoomForTheKeyBoxTitle) {
  play.Open();
  ASSERT_NE(play.Window().windowHandle(), nullptr);
  // These are the flags of the native window, which the desktop is asked for, not the widget's
  // own. The handle exists only once the window has been created, hence the check above.
  const Qt::WindowFlags asked = play.Window().windowHandle()->flags();
  EXPECT_FALSE(asked & Qt::WindowSystemMenuHint);
  EXPECT_FALSE(asked & Qt::WindowCloseButtonHint);
  EXPECT_TRUE(asked & Qt::WindowMinimizeButtonHint);
  EXPECT_TRUE(asked & Qt::WindowMaximizeButtonHint);

  int width = 0;
  QString title;
  WhenModal([&](QWidget* box) {
    width = box->width();
    title = box->windowTitle();
    Press(box, "OK");
  });
  play.Type("wait");
  EXPECT_EQ(title, "FBW");
  const QFontMetrics title_bar(QApplication::font("QMdiSubWindowTitleBar"));
  // The 150 pixels beyond the title's own width are the room kept for the icon and the buttons.
  EXPECT_GE(width, title_bar.horizontalAdvance(title) + 150);
}

TEST_F(PlayWindowTest, TheScreenIsUpToDateWhenABoxOpens) {
  play.Open();
  Lines at_box;
  WhenModal([&](QWidget* box) {
    at_box = play.Shown();
    Press(box, "OK");
  });
  play.Type("wait");
  ASSERT_FALSE(at_box.empty());
  // ANYKEY is the first action of WAIT, so at this moment the echo is on the screen and "You
  // wait." is not.
  EXPECT_EQ(at_box.back(), "WAIT");
}

TEST(PlayWindowOpenings, ASecondOpeningStartsAFreshGameAndKeepsTheColours) {
  QWidget main;
  main.show();
  PlayWindow second(HouseProject, &main);
  second.Open();
  second.Type("n");
  second.Type("paint");
  second.ExpectBoxes({"Yes", "No"});
  second.Type("quit");
  ASSERT_FALSE(second.Window().isVisible());
  // The same window object opens again, so its colours stay, while PlayWindow makes a new model
  // for the new game. Unlike a Yes at END, this gives the full opening with table 2's row.
  second.Open();
  EXPECT_EQ(second.Shown(), kOpening) << "back in the hall";
  second.Type("count");
  EXPECT_EQ(LastTurnOf(second), (Lines{"COUNT", "You have taken 0 turns.", "Table two ran."}));
  const QPalette colours = second.Window().Memo1().palette();
  EXPECT_EQ(colours.color(QPalette::Base), QColor(0, 0, 128));
  EXPECT_EQ(colours.color(QPalette::Text), QColor(255, 255, 0));
}

TEST(PlayWindowOpenings, RunPlaysUntilThePlayerDeclinesToPlayAgain) {
  QWidget main;
  main.show();
  PlayWindow play(HouseProject, &main);
  bool played = false;
  // Run does not return until the play is over, so the player's part is queued beforehand and runs
  // from the event loop inside it.
  QTimer::singleShot(0, [&] {
    EXPECT_TRUE(play.Window().isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), &play.Window());
    // PlayWindow's Open was not called, so there is no model here: Type drives the window alone.
    play.Type("n");
    play.ExpectBoxes({"Yes", "No"});
    play.Type("quit");
    played = true;
  });
  play.Window().Run();
  EXPECT_TRUE(played);
  EXPECT_FALSE(play.Window().isVisible());
  // The window system activates windows in its own time, so this waits up to two seconds.
  EXPECT_TRUE(QTest::qWaitForWindowActive(&main, 2000)) << "the main window is active again";
  EXPECT_EQ(play.Shown().back(), "What next?");
}

TEST_F(PlayWindowTest, TheDesktopsCloseEndsTheGameEvenFromInsideABox) {
  QSignalSpy closed(&play.Window(), &fw::qt::TTestUnit::Closed);
  play.Open();
  play.Window().close();
  EXPECT_FALSE(play.Window().isVisible());
  EXPECT_EQ(closed.count(), 1);

  play.Open();
  WhenModal([&](QWidget* box) {
    play.Window().close();  // the turn waits in the box: the window closes after it
    EXPECT_TRUE(play.Window().isVisible());
    Press(box, "OK");
  });
  play.Type("wait");
  EXPECT_FALSE(play.Window().isVisible());
  // The close asked for inside the box is carried out once, after the turn: one signal from each
  // opening.
  EXPECT_EQ(closed.count(), 2);
  EXPECT_EQ(LastTurn(), (Lines{"WAIT", "You wait.", "Table two ran."}));
}

TEST_F(PlayWindowTest, ResizingKeepsTheHeightAndTheTextAreasAndMeasuresTheRowsAgain) {
  play.Open();
  const int rows_fit = play.R();
  // The new width is taken and the height refused: 800 by 300 becomes 800 by 441. Edit1 follows
  // the width, while Memo1 keeps its size, and with it R and the wrapping.
  play.Window().resize(800, 300);
  EXPECT_EQ(play.Window().height(), 441);
  EXPECT_EQ(play.Window().width(), 800);
  EXPECT_EQ(play.Window().Memo1().geometry(), QRect(8, 8, 601, 393));
  EXPECT_EQ(play.Window().Edit1().geometry(), QRect(0, 441 - 24, 800, 24));
  EXPECT_EQ(play.R(), rows_fit);
  EXPECT_EQ(play.Window().Wrap().Limit(), play.Window().Memo1().TextWidth());
  // The model measured its wrapping at the opening, so equal rows show that the resize left the
  // wrapping as it was.
  play.Type("long");
  ExpectModelRows();
}

}  // namespace
}  // namespace fw::testing
