// The transcripts pane and the game's state view, driven through their widgets.

#include "interpreter/windows/transcripts_view.h"

#include <gtest/gtest.h>

#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QSplitter>
#include <QTest>

#include "core/scratch_dir.h"
#include "interpreter/transcript_keep.h"
#include "interpreter/transcript_replay.h"
#include "interpreter/windows/coverage_pane.h"
#include "interpreter/windows/play_window_fixture.h"
#include "interpreter/windows/state_view.h"
#include "windows_support/modal.h"

namespace fw::testing {
namespace {

// The house in a project folder, its play window and the pane, wired as the desktop wires them.
struct Pane {
  Pane() {
    ProjectBuilder b(project);
    AddHouse(b).Limits(5, 50).Object(1, "brass lamp", 1, 20, 3);
    b.Message(1, "A brass lamp.").Entry(3, "EXAMINE", "LAMP", "MESSAGE 1 DONE");
    b.Entry(3, "GET", "LAMP", "AUTOG GOTO 2 LET 12 7 TURNON 40 DONE");
    // Closing the play window hands its recorded game to the pane, which lists it as unsaved. The
    // other way round, PlayToHere opens the window with the lines up to the chosen turn.
    window.OnGameRecorded([this](RecordedGame game) { view.AddUnsaved(std::move(game)); });
    QObject::connect(&view, &qt::TranscriptsView::PlayToHere,
                     [this](const ReplaySettings& settings, const std::vector<std::string>& lines) {
                       window.OpenReplaying(settings, lines);
                     });
  }
  // The replies are not written by hand: the commands are replayed on the project as it stands
  // now, and what it answers is kept. A test that wants a difference must therefore call this
  // before it changes a message. A failed ASSERT leaves only this helper, not the test.
  void Keep(std::string_view name, Lines commands) {
    Transcript typed;
    typed.inputs = std::move(commands);
    ASSERT_TRUE(KeepTranscript(dir.path(), name, {}, ReplayTranscript(project, typed, {})));
  }
  void Type(const QString& line) {
    TypeText(&window.Edit1(), line);
    QTest::keyClick(&window.Edit1(), Qt::Key_Return);
  }
  // Exactly one row may carry the text, so this also checks that turns shared by several games are
  // not listed twice. With no match, value(0) gives a null pointer, which the caller must not
  // follow.
  QTreeWidgetItem* Item(const QString& text) {
    const auto found = view.TreeWidget().findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << text.toStdString();
    return found.value(0);
  }
  // click() does nothing on a disabled button, so the state is checked first and the failure shows
  // here, not in a later comparison.
  void Click(const char* name) {
    auto* button = view.findChild<QPushButton*>(QString::fromLatin1(name));
    ASSERT_NE(button, nullptr) << name;
    ASSERT_TRUE(button->isEnabled()) << name;
    button->click();
  }

  // The order of the members counts: the project is opened in the folder, and the window and the
  // view are built on the project. They are destroyed in reverse, so the folder and the project
  // outlive both.
  ScratchDir dir;
  Project project{dir.path()};
  CapturedTrace trace;
  qt::TTestUnit window{project, trace};
  qt::TranscriptsView view{project};
};

TEST(TranscriptsViewTest, RunAllMarksTheChangedTurnRedShowsItsDifferenceAndBlessingIt) {
  Pane p;
  p.Keep("lamp", {"n", "examine lamp", "s"});
  p.Keep("garden", {"e"});
  // The byte FF cannot occur in UTF-8 text, so the file is damaged from byte 0. It still gets a
  // row, and the summary counts it apart from the two that can be read.
  p.dir.Write("Transcripts/broken.transcript", "\xFF");
  p.view.SetProjectFolder(p.dir.path());
  EXPECT_NE(p.Item(QStringLiteral("Transcripts/broken.transcript")), nullptr);
  EXPECT_EQ(p.Item(QStringLiteral("Transcripts/broken.transcript"))->text(1),
            QStringLiteral("damaged: byte 0 is not UTF-8 text"));
  // The walk through the kitchen reads down under the point where the ways part.
  QTreeWidgetItem* lamp = p.Item(QStringLiteral("> examine lamp"));
  // No other game goes north, so nothing branches after that turn and the next one stands beside
  // it, not below it.
  EXPECT_EQ(lamp->parent(), p.Item(QStringLiteral("> n"))->parent());

  p.Click("RunAllBtn");
  EXPECT_EQ(p.Item(QStringLiteral("> examine lamp"))->text(1), QStringLiteral("as kept"));
  EXPECT_EQ(p.view.Summary().text(),
            QStringLiteral("2 transcripts: 2 as kept, 0 changed; 1 cannot be read"));

  // Changes the project in memory after the replies were kept, so the replay now answers
  // differently from the file.
  p.project.messages.At(p.project.messages.FindMessage(1)).text = "A dented brass lamp.";
  p.Click("RunAllBtn");
  // Looked up again, so the test does not depend on rows outliving a run.
  lamp = p.Item(QStringLiteral("> examine lamp"));
  EXPECT_EQ(lamp->text(1), QStringLiteral("differs"));
  EXPECT_EQ(lamp->foreground(1).color(), QColor(176, 0, 32));
  // A difference marks only its own turn; the turn after it still gives the kept reply.
  EXPECT_EQ(p.Item(QStringLiteral("> s"))->text(1), QStringLiteral("as kept"));
  p.view.TreeWidget().setCurrentItem(lamp);
  EXPECT_TRUE(p.view.Detail().toPlainText().contains(
      QStringLiteral("\n-A brass lamp.\n+A dented brass lamp.\n")))
      << p.view.Detail().toPlainText().toStdString();

  // Bless says what it will rewrite before it does.
  QString asked;
  // The box holds up the click on BlessBtn, so its answer has to be in place before.
  WhenModal([&](QWidget* box) {
    asked = qobject_cast<QMessageBox*>(box)->text();
    Press(box, QStringLiteral("Yes"));
  });
  p.Click("BlessBtn");
  // Only the lamp game holds the changed reply, so the garden file is not among those to be
  // rewritten.
  EXPECT_EQ(asked, QStringLiteral("Bless keeps the new replies of 1 turn(s) as the right ones and "
                                  "rewrites 1 file(s):\nTranscripts/lamp.transcript\n\nRewrite "
                                  "them?"));
  EXPECT_EQ(p.Item(QStringLiteral("> examine lamp"))->text(1), QStringLiteral("as kept"));
  // Reads the file itself, since a row that says "as kept" does not prove that the new reply was
  // written.
  EXPECT_NE(p.dir.Read("Transcripts/lamp.transcript").find("\nA dented brass lamp.\n"),
            std::string::npos);
  p.view.Refresh();
  p.Click("RunAllBtn");
  EXPECT_EQ(p.view.Summary().text(),
            QStringLiteral("2 transcripts: 2 as kept, 0 changed; 1 cannot be read"));
}

// Two games that go north and then part: the ways branch under the turn where they part, each
// ends in its transcript's name, and Run all selects the first turn that differs, its changed
// lines first.
TEST(TranscriptsViewTest, TwoGamesThatPartAtATurnBranchThereAndEndInTheirNames) {
  Pane p;
  p.Keep("look", {"n", "examine lamp"});
  p.Keep("back", {"n", "s"});
  p.view.SetProjectFolder(p.dir.path());
  QTreeWidgetItem* north = p.Item(QStringLiteral("> n"));
  ASSERT_NE(north, nullptr);
  // Both games share "> n", so here the next turns are its children, where a single way would have
  // listed them beside it.
  EXPECT_EQ(p.Item(QStringLiteral("> examine lamp"))->parent(), north);
  EXPECT_EQ(p.Item(QStringLiteral("> s"))->parent(), north);
  EXPECT_EQ(p.Item(QStringLiteral("end of Transcripts/look.transcript"))->parent(),
            p.Item(QStringLiteral("> examine lamp")));
  EXPECT_EQ(p.Item(QStringLiteral("end of Transcripts/back.transcript"))->parent(),
            p.Item(QStringLiteral("> s")));
  // Opened, the pane's first row is chosen.
  EXPECT_EQ(p.view.TreeWidget().currentItem(), p.view.TreeWidget().topLevelItem(0));

  p.project.messages.At(p.project.messages.FindMessage(1)).text = "A dented brass lamp.";
  p.Click("RunAllBtn");
  // Nobody clicks a row: the run itself moves the selection from the first row to the turn that
  // differs.
  EXPECT_EQ(p.view.TreeWidget().currentItem(), p.Item(QStringLiteral("> examine lamp")));
  EXPECT_TRUE(p.view.Detail().toPlainText().startsWith(
      QStringLiteral("Changed lines:\n-A brass lamp.\n+A dented brass lamp.\n")))
      << p.view.Detail().toPlainText().toStdString();
  auto* split = p.view.findChild<QSplitter*>(QStringLiteral("DifferenceSplitter"));
  ASSERT_NE(split, nullptr);
  // With this off, dragging the handle cannot shrink either side to nothing.
  EXPECT_FALSE(split->childrenCollapsible());
}

TEST(TranscriptsViewTest, AGamePlayedIsOfferedUnsavedAndKeptUnderAName) {
  Pane p;
  p.view.SetProjectFolder(p.dir.path());
  p.window.Open();
  p.Type("north");
  // The close is what ends the recording and brings the game into the pane.
  p.window.close();
  ASSERT_EQ(p.view.Unsaved().size(), 1u);
  p.view.TreeWidget().setCurrentItem(p.Item(QStringLiteral("unsaved game 1")));

  // A name with a separator is refused with its reason, and the name is asked for again.
  const auto type_name = [](const QString& name) {
    return [name](QWidget* w) {
      auto* dialog = qobject_cast<QInputDialog*>(w);
      ASSERT_NE(dialog, nullptr);
      dialog->setTextValue(name);
      dialog->accept();
    };
  };
  SeenBox refused;
  // Three dialogs follow one another from a single click: the name, the refusal, the name again.
  // Each handler sets up the next before control goes back to the pane, because the click does not
  // return until the last one is closed.
  WhenModal([&](QWidget* w) {
    type_name(QStringLiteral("kitchen/door"))(w);
    WhenModal([&](QWidget* box) {
      refused = Read(qobject_cast<QMessageBox*>(box));
      WhenModal(type_name(QStringLiteral("to the kitchen")));
      Press(box, QStringLiteral("OK"));
    });
  });
  p.Click("KeepBtn");
  EXPECT_EQ(refused.text, "The name may not hold / (one of /\\:*?\"<>|).");
  EXPECT_TRUE(p.dir.Has("Transcripts/to the kitchen.transcript"));
  // Once kept, the game is no longer offered as unsaved.
  EXPECT_TRUE(p.view.Unsaved().empty());
  p.Click("RunAllBtn");
  // The row is in capitals because the line went through the input field; commands given to Keep
  // stay as they were written.
  EXPECT_EQ(p.Item(QStringLiteral("> NORTH"))->text(1), QStringLiteral("as kept"));
}

TEST(TranscriptsViewTest, PlayToHereOpensThePlayWindowAtTheTurnAndTheRestIsANewBranch) {
  Pane p;
  p.Keep("pantry", {"n", "e"});
  p.view.SetProjectFolder(p.dir.path());
  p.view.TreeWidget().setCurrentItem(p.Item(QStringLiteral("> n")));
  p.Click("PlayToHereBtn");
  ASSERT_TRUE(p.window.isVisible());
  // Room 2 is the kitchen, so the turn north has already been played when the window shows.
  EXPECT_EQ(p.window.Presenter().State()->Here(), 2);
  p.Type("s");
  p.window.close();
  ASSERT_EQ(p.view.Unsaved().size(), 1u);
  ASSERT_TRUE(p.view.KeepUnsaved(0, "back"));
  // Item accepts a single "> n": the replayed turn joins the kept one, and only the S typed
  // afterwards is new.
  QTreeWidgetItem* north = p.Item(QStringLiteral("> n"));
  // The two children are the kept "> e" and the new "> S".
  ASSERT_EQ(north->childCount(), 2);  // the ways part after it
  EXPECT_EQ(p.Item(QStringLiteral("> S"))->parent(), north);
}

TEST(StateViewTest, AfterATurnThatMovesSetsAFlagAndTakesAnObjectTheChangesAreBold) {
  Pane p;
  qt::StateView state(p.window);
  p.window.Open();
  state.show();
  p.Type("west");  // no way there: only the turn count changes
  // One entry does everything the view has to mark: it takes the lamp, moves to room 2, sets flag
  // 12 to 7 and turns on bulb 40.
  p.Type("get lamp");
  const auto find = [&](const QString& name) {
    const auto found = state.Tree().findItems(name, Qt::MatchExactly | Qt::MatchRecursive);
    EXPECT_EQ(found.size(), 1) << name.toStdString();
    return found.value(0);
  };
  QTreeWidgetItem* lamp = find(QStringLiteral("Object 1 brass lamp"));
  ASSERT_NE(lamp, nullptr);
  EXPECT_EQ(lamp->text(1), QStringLiteral("carried"));
  EXPECT_TRUE(lamp->font(1).bold());
  EXPECT_EQ(find(QStringLiteral("Flag 12"))->text(1), QStringLiteral("7"));
  EXPECT_TRUE(find(QStringLiteral("Flag 12"))->font(0).bold());
  EXPECT_EQ(find(QStringLiteral("Bulb 40"))->text(1), QStringLiteral("on"));
  QTreeWidgetItem* here = find(QStringLiteral("Player's location"));
  EXPECT_EQ(here->text(1), QStringLiteral("2: You are in the kitchen."));
  EXPECT_TRUE(here->font(1).bold());
  EXPECT_EQ(find(QStringLiteral("Turns played"))->text(1), QStringLiteral("2"));
  // A value the turn left alone is listed without bold, so the marks above are not simply on every
  // row.
  EXPECT_FALSE(find(QStringLiteral("Flag 0"))->font(1).bold());
  // GET was typed and TAKE is shown: both words stand for verb 5.
  EXPECT_EQ(find(QStringLiteral("Verb"))->text(1), QStringLiteral("5 TAKE"));

  // The next turn takes the marks off what it left alone.
  p.Type("west");
  lamp = find(QStringLiteral("Object 1 brass lamp"));
  EXPECT_EQ(lamp->text(1), QStringLiteral("carried"));
  // The lamp is still carried, but that is no longer news. The turn count changes with each turn
  // and so stays bold.
  EXPECT_FALSE(lamp->font(1).bold());
  EXPECT_TRUE(lamp->text(2).isEmpty());
  EXPECT_EQ(find(QStringLiteral("Turns played"))->text(1), QStringLiteral("3"));
  EXPECT_TRUE(find(QStringLiteral("Turns played"))->font(1).bold());

  // A watched flag above 30 is listed; the game is not changed by any of it.
  state.WatchEdit().setText(QStringLiteral("200"));
  // setText does not emit editingFinished, which otherwise comes from Enter or from leaving the
  // field, so the test emits it.
  Q_EMIT state.WatchEdit().editingFinished();
  EXPECT_EQ(find(QStringLiteral("Flag 200"))->text(1), QStringLiteral("0"));
  // Still three turns, as before the flag was watched: looking at a flag plays no turn.
  EXPECT_EQ(p.window.Presenter().State()->Flag(kFlagTurns), 3);
}

// The section "Why" comes last and follows each phrase, in the incremental updates too.
TEST(StateViewTest, WhyListsTheEntriesThatFitTheLastPhrase) {
  Pane p;
  // Added before the window opens, behind the two entries from Pane, which makes it entry 3 of
  // table 3.
  ProjectBuilder(p.project).Entry(3, "EXAMINE", "*", "CARRYING 1 MESSAGE 1");
  qt::StateView state(p.window);
  p.window.Open();
  state.show();
  // Takes the last top-level row, which must be "Why" after each update, and joins the two columns
  // of its children into one text for each.
  const auto why = [&] {
    QTreeWidget& tree = state.Tree();
    QTreeWidgetItem* top = tree.topLevelItem(tree.topLevelItemCount() - 1);
    EXPECT_EQ(top->text(0), QStringLiteral("Why"));
    QStringList rows;
    for (int i = 0; i < top->childCount(); ++i) {
      rows << top->child(i)->text(0) + QStringLiteral(" | ") + top->child(i)->text(1);
    }
    return rows;
  };
  EXPECT_EQ(why(), QStringList{QStringLiteral("Phrase | none played yet")});
  p.Type("examine lamp");
  // Entry 2 is for GET LAMP and does not fit, so it is left out. Entry 3 fits through its wildcard
  // but was never reached, because entry 1 ends in DONE.
  EXPECT_EQ(why(), (QStringList{
                       QStringLiteral("Phrase | EXAMINE LAMP (verb 8, noun 20)"),
                       QStringLiteral("table 3, entry 1, EXAMINE LAMP | ran: MESSAGE 1, DONE"),
                       QStringLiteral("table 3, entry 3, EXAMINE * | not tried: table 3, entry 1 "
                                      "ended the run"),
                       QStringLiteral("Result | ran: table 3, entry 1"),
                   }));
  p.Type("west");
  // A bare direction gives verb 0 and the noun alone, which none of the three entries accepts.
  EXPECT_EQ(why(), (QStringList{QStringLiteral("Phrase | WEST (verb 0, noun 4)"),
                                QStringLiteral("Result | no entry fits the phrase")}));
}

// Run all measures what the kept games reach; the coverage pane lists what they never did and
// opens each row's record.
TEST(CoveragePaneTest, RunAllMeasuresAndEachRowOpensItsRecord) {
  Pane p;
  p.Keep("look", {"examine lamp", "north"});
  p.view.SetProjectFolder(p.dir.path());
  qt::CoveragePane pane;
  // The pane is given its report by this connection alone, so its badge stays empty until the
  // first run has been measured.
  QObject::connect(&p.view, &qt::TranscriptsView::CoverageMeasured,
                   [&] { pane.SetReport(p.view.Coverage()); });
  std::vector<OpenTarget> opened;
  pane.on_open = [&](const OpenTarget& target) { opened.push_back(target); };
  EXPECT_TRUE(pane.Badge().isEmpty());
  p.view.RunAll();
  // Of the two entries EXAMINE LAMP ran and GET LAMP did not, hence 50 %. The rooms are the hall,
  // where the game starts, and the kitchen; the one exit used is the way north.
  EXPECT_EQ(pane.Summary().text(),
            QStringLiteral("entries 1 of 2, 50 %; messages 1 of 1; rooms 2 of 4; exits 1 of 5; "
                           "objects taken 0 of 1"));
  EXPECT_EQ(pane.Badge(), QStringLiteral("50 %"));
  ASSERT_GE(pane.List().count(), 1);
  EXPECT_EQ(pane.List().item(0)->text(), QStringLiteral("table 3, entry 2, TAKE LAMP: never ran"));
  pane.show();
  // Return acts on the current row, so one has to be chosen first.
  pane.List().setCurrentRow(0);
  QTest::keyClick(&pane.List(), Qt::Key_Return);
  // The row's text counts entries from 1 and the target from 0: "entry 2" of table 3 opens as
  // index 1.
  EXPECT_EQ(opened, (std::vector<OpenTarget>{{OpenDialog::kEntry, 3, 1}}));
}

}  // namespace
}  // namespace fw::testing
