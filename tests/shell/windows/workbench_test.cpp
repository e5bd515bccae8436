// The workbench in the desktop program: made in the start-up order, shown beside the main
// window, each record of its index, each finding and each room of its map opening the editor
// at that record, and read again once the editor closes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <fstream>
#include <string>
#include <thread>

#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/windows/problems_pane.h"
#include "analysis/windows/t_workbench.h"
#include "interpreter/windows/state_view.h"
#include "interpreter/windows/transcripts_view.h"
#include "release_page.h"
#include "shell/windows/desktop_fixture.h"
#include "web_assets.h"

namespace fw {
namespace {

using testing::WhenModal;

class WorkbenchTest : public testing::DesktopTest {
 protected:
  // The workbench shows unless an earlier run hid it.
  void SetUp() override {
    QSettings(QStringLiteral("Fablewright"), QStringLiteral("Fablewright")).clear();
  }

  qt::TWorkbench& Bench() const { return *program->workbench(); }
  // The index, problems and map follow an edit off the GUI thread.
  bool WaitUntilCurrent() const {
    return QTest::qWaitFor([this] { return Bench().Current(); });
  }
  // What a control of a dialog shows: a label's or a line's text, a list's current line.
  static QString Shown(QWidget* window, const char* name) {
    QWidget* w = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* line = qobject_cast<QLineEdit*>(w)) return line->text();
    if (auto* list = qobject_cast<QListView*>(w)) return list->currentIndex().data().toString();
    ADD_FAILURE() << "no control " << name << " in " << window->objectName().toStdString();
    return {};
  }
  // Types into the index's filter and opens the first record found with Enter.
  void OpenFirstFound(const QString& filter) {
    QLineEdit& field = Bench().Index().Filter();
    field.setText(filter);
    QTest::keyClick(&field, Qt::Key_Return);
  }
};

TEST_F(WorkbenchTest, IsMadeLastShownBesideTheMainWindowAndGoesFirstAtShutdown) {
  StartOnSample();
  ASSERT_NE(program->workbench(), nullptr);
  EXPECT_EQ(program->created().back(), WindowId::kWorkbench);
  qt::TWorkbench& bench = Bench();
  EXPECT_TRUE(bench.isVisible());
  EXPECT_EQ(bench.windowTitle(), QStringLiteral("Workbench"));
  EXPECT_FALSE(bench.isModal());
  EXPECT_TRUE(MainWindowActive()) << "showing the workbench leaves the focus where it was";
  EXPECT_TRUE(bench.screen()->availableGeometry().contains(bench.frameGeometry()))
      << bench.frameGeometry().x() << "," << bench.frameGeometry().y() << " "
      << bench.frameGeometry().width() << "x" << bench.frameGeometry().height() << " in "
      << bench.screen()->availableGeometry().width() << "x"
      << bench.screen()->availableGeometry().height() << " main "
      << program->main_window()->frameGeometry().x() << " debug "
      << program->debug_window()->frameGeometry().width();
  EXPECT_FALSE(bench.frameGeometry().intersects(program->debug_window()->frameGeometry()));
  EXPECT_EQ(bench.Panes().tabBar()->tabToolTip(1), QStringLiteral("0 errors, 0 warnings, 0 notes"));
  bench.Panes().setCurrentIndex(2);  // the map is read when it comes into view
  EXPECT_EQ(bench.Map().Map().rooms.size(), 9u);

  // The key hides it, and it stays hidden at the next start.
  QTest::keyClick(program->main_window(), Qt::Key_F12);
  EXPECT_FALSE(bench.isVisible());
  Exit();
  program.reset();
  Start();
  EXPECT_FALSE(Bench().isVisible());
  QTest::keyClick(program->main_window(), Qt::Key_F12);
  EXPECT_TRUE(Bench().isVisible());
  // Closed from its title bar, it stays closed too.
  Bench().close();
  Exit();
  program.reset();
  Start();
  EXPECT_FALSE(Bench().isVisible());
  QPointer<QWidget> bench_window = program->workbench();
  Exit();
  EXPECT_EQ(program->workbench(), nullptr);
  EXPECT_TRUE(bench_window.isNull()) << "destroyed at shutdown, first of the windows";
}

// Beside the main window, below it where there is no room beside, or over it where there is
// neither; within the screen, clear of the debug window, and every tab whole with its badge. Run
// again on a laptop's screens (tests/CMakeLists.txt).
TEST_F(WorkbenchTest, FitsTheScreenWithEveryTabWhole) {
  StartOnSample();
  QCoreApplication::processEvents();  // the layout the badges asked for
  const qt::TWorkbench& bench = Bench();
  const QRect screen = bench.screen()->availableGeometry();
  const QRect at = bench.frameGeometry();
  const QRect main = program->main_window()->frameGeometry();
  const std::string where = QStringLiteral("%1,%2 %3x%4 on %5x%6, main %7,%8 %9x%10")
                                .arg(at.x())
                                .arg(at.y())
                                .arg(at.width())
                                .arg(at.height())
                                .arg(screen.width())
                                .arg(screen.height())
                                .arg(main.x())
                                .arg(main.y())
                                .arg(main.width())
                                .arg(main.height())
                                .toStdString();
  EXPECT_TRUE(screen.contains(at)) << where;
  EXPECT_FALSE(at.intersects(program->debug_window()->frameGeometry())) << where;
  const bool beside = screen.right() - main.right() >= at.width();
  const bool below = screen.bottom() - main.bottom() >= 300;
  if (beside || below) {
    EXPECT_FALSE(at.intersects(main)) << where;
  }
  const QTabBar& bar = *const_cast<qt::TWorkbench&>(bench).Panes().tabBar();
  ASSERT_GE(bar.count(), 4);
  EXPECT_LE(bar.mapTo(&bench, bar.rect().topRight()).x(), bench.width()) << where;
  // A screen with no room for every tab beside the debug window (the 800 by 800 one of the
  // tests) scrolls the tabs; the laptops' screens show them all.
  const bool tabs_fit = screen.width() >= 1000;
  EXPECT_TRUE(!tabs_fit || !const_cast<qt::TWorkbench&>(bench).Panes().usesScrollButtons())
      << where;
  for (int tab = 0; tabs_fit && tab < bar.count(); ++tab) {
    const QRect shown = bar.tabRect(tab);
    const QString text = bar.tabText(tab).remove(QLatin1Char('&'));
    EXPECT_TRUE(bar.rect().contains(shown)) << text.toStdString() << " " << where;
    const QWidget* badge = bar.tabButton(tab, QTabBar::RightSide);
    EXPECT_GE(shown.width(),
              bar.fontMetrics().horizontalAdvance(text) + (badge ? badge->width() : 0))
        << text.toStdString() << " " << where;
  }
  EXPECT_EQ(bar.tabText(1), QStringLiteral("&Problems"));
  auto* badge = qobject_cast<QLabel*>(bar.tabButton(1, QTabBar::RightSide));
  ASSERT_NE(badge, nullptr);
  EXPECT_EQ(badge->text(), QStringLiteral("0"));
  EXPECT_EQ(bar.tabToolTip(1), QStringLiteral("0 errors, 0 warnings, 0 notes"));
  EXPECT_EQ(bar.accessibleTabName(1), QStringLiteral("Problems, 0 errors, 0 warnings, 0 notes"));
  // The sample game has none, and its pane says so.
  EXPECT_EQ(Bench().Problems().model()->rowCount(), 0);
  EXPECT_EQ(Bench().Problems().accessibleDescription(), QStringLiteral("No problems found"));
  Exit();
}

// Shown by its key, the workbench takes the focus in its filter, so the keyboard can use it.
TEST_F(WorkbenchTest, ShownByItsKeyItTakesTheFocusInItsFilter) {
  StartOnSample();
  QWidget& main = *program->main_window();
  QTest::keyClick(&main, Qt::Key_F12);
  ASSERT_FALSE(Bench().isVisible());
  QTest::keyClick(&main, Qt::Key_F12);
  ASSERT_TRUE(Bench().isVisible());
  EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &Bench(); }));
  EXPECT_EQ(QApplication::focusWidget(), &Bench().Index().Filter());
  QTest::keyClick(&Bench(), Qt::Key_F12);
  EXPECT_FALSE(Bench().isVisible());
  Exit();
}

TEST_F(WorkbenchTest, EachKindOfRecordOpensItsEditorAtThatRecord) {
  StartOnSample();
  struct Case {
    const char* filter;
    const char* window;
    const char* control;
    const char* shows;
  };
  const Case cases[] = {
      {"location 2:", "TChangeLocDlg", "LocationNumber", "2"},
      {"object 1:", "TNewObjDlg", "ObjNumber", "1"},
      {"connection 2 ", "TChngCnctDlg", "LocNumber", "2"},
      {"message 4: time", "TChangeLocDlg", "LocationNumber", "4"},
      {"internal message 3:", "TModifyMessage", "MesgNum", "3"},
      {"table 3, entry 1:", "TEnterEntryDlg", "Edit1", "AT 6 NOTWEARING 3 MESSAGE 3 DONE"},
      {"table 2:", "TActDlg", "CurrentTableLabel", "Current Table : 2"},
      {"word LANTERN", "TViewVcbDlg", "VocabList", "20      LANTERN        Noun"},
  };
  for (const Case& c : cases) {
    bool seen = false;
    WhenModal([&](QWidget* window) {
      seen = true;
      EXPECT_EQ(window->objectName().toStdString(), c.window) << c.filter;
      EXPECT_EQ(Shown(window, c.control).trimmed().toStdString(), c.shows) << c.filter;
      QTest::keyClick(window, Qt::Key_Escape);
    });
    OpenFirstFound(QString::fromLatin1(c.filter));
    EXPECT_TRUE(seen) << c.filter;
  }
  Exit();
}

// Whether the window system lets input reach a window: it tells the window when a modal window
// blocks it and when it no longer does.
class BlockWatch final : public QObject {
 public:
  explicit BlockWatch(QWidget& window) { window.installEventFilter(this); }
  bool eventFilter(QObject*, QEvent* event) override {
    if (event->type() == QEvent::WindowBlocked) blocked = true;
    if (event->type() == QEvent::WindowUnblocked) blocked = false;
    return false;
  }
  bool blocked = false;
};

// Keys as the window system delivers them, which a blocked window never gets.
void TypeInto(QWindow* window, const QString& text) {
  for (const QChar c : text) QTest::keyClick(window, c.toLatin1());
}

// An editor blocks the program's own windows; the workbench, outside them, still takes keys, and
// a record opened from it waits for the editor to close instead of opening a second one over it.
TEST_F(WorkbenchTest, TakesInputWhileAnEditorIsOpenAndOpensARecordOnceItCloses) {
  StartOnSample();
  BlockWatch main(*program->main_window());
  BlockWatch debug(*program->debug_window());
  BlockWatch bench(Bench());
  QString opened;
  WhenModal([&](QWidget* editor) {
    EXPECT_EQ(editor->objectName(), QStringLiteral("TMessageDlg"));
    EXPECT_TRUE(main.blocked);
    EXPECT_TRUE(debug.blocked) << "the program's windows keep their modality among themselves";
    EXPECT_FALSE(bench.blocked);
    QLineEdit& field = Bench().Index().Filter();
    Bench().activateWindow();
    field.setFocus();
    TypeInto(Bench().windowHandle(), QStringLiteral("location 2:"));
    EXPECT_EQ(field.text(), QStringLiteral("location 2:"));
    EXPECT_EQ(Bench().Index().ShownCount(), 1);
    QTest::keyClick(Bench().windowHandle(), Qt::Key_Return);
    EXPECT_EQ(QApplication::activeModalWidget(), editor) << "no second editor over the first";
    EXPECT_TRUE(Bench().Note().isVisibleTo(&Bench()));
    EXPECT_THAT(Bench().Note().text().toStdString(), ::testing::HasSubstr("Messages"));
    WhenModal([&](QWidget* next) {
      opened = next->objectName();
      QTest::keyClick(next, Qt::Key_Escape);
    });
    QTest::keyClick(editor, Qt::Key_Escape);
  });
  Click("Messages");
  EXPECT_TRUE(QTest::qWaitFor([&] { return !opened.isEmpty(); }));
  EXPECT_EQ(opened, QStringLiteral("TChangeLocDlg"));
  EXPECT_FALSE(Bench().Note().isVisibleTo(&Bench()));
  EXPECT_FALSE(main.blocked);
  Exit();
}

TEST_F(WorkbenchTest, AChangeMadeInTheEditorShowsOnceItCloses) {
  StartOnSample();
  WhenModal([](QWidget* window) {
    window->findChild<QPlainTextEdit*>("Memo1")->setPlainText("A quiet attic under the roof.");
    testing::Press(window, "OK");
  });
  OpenFirstFound("location 2:");
  EXPECT_EQ(program->project().locations.At(1).text, "A quiet attic under the roof.");
  ASSERT_TRUE(WaitUntilCurrent());
  Bench().Index().Filter().setText("quiet attic");
  EXPECT_EQ(Bench().Index().ShownCount(), 1);
  Exit();
}

TEST_F(WorkbenchTest, AFindingOpensItsRecordAndTheMapOpensARoomsConnections) {
  StartOnSample();
  program->project().locations.At(0).Exits[0] = 99;  // north of room 1 is nothing
  program->editors().Editors().actions.compile_failure = EntryCompileFailure{3, "AT X", 2};
  // Any editor closing brings the workbench up to date.
  WhenModal([](QWidget* window) { QTest::keyClick(window, Qt::Key_Escape); });
  OpenFirstFound("object 1:");
  ASSERT_TRUE(WaitUntilCurrent());
  qt::ProblemsPane& problems = Bench().Problems();
  EXPECT_EQ(Bench().Panes().tabBar()->tabToolTip(1),
            QStringLiteral("2 errors, 0 warnings, 0 notes"));
  ASSERT_EQ(problems.model()->rowCount(), 4);  // each under the heading of its kind
  EXPECT_EQ(problems.model()->index(0, 0).data().toString().toStdString(),
            "entry does not compile (1)");
  EXPECT_EQ(problems.model()->index(1, 0).data().toString().toStdString(),
            "Project.Tab: table 3: error: the entry text \"AT X\" does not compile (stopped at "
            "token 2; the debug trace tells why)");
  bool seen = false;
  WhenModal([&](QWidget* window) {
    seen = true;
    EXPECT_EQ(window->objectName(), QStringLiteral("TChngCnctDlg"));
    EXPECT_EQ(Shown(window, "LocNumber"), QStringLiteral("1"));
    QTest::keyClick(window, Qt::Key_Escape);
  });
  Bench().Panes().setCurrentIndex(1);
  QApplication::processEvents();
  const QRect second = problems.visualRect(problems.model()->index(3, 0));
  QTest::mouseClick(problems.viewport(), Qt::LeftButton, {}, second.center());
  QTest::mouseDClick(problems.viewport(), Qt::LeftButton, {}, second.center());
  EXPECT_TRUE(seen);

  Bench().Panes().setCurrentIndex(2);
  QApplication::processEvents();
  qt::MapView& map = Bench().Map();
  map.CentreOn(4);
  const auto room = map.RoomPoint(4);
  ASSERT_TRUE(room.has_value());
  QTest::mouseClick(&map, Qt::LeftButton, {}, room->toPoint());
  EXPECT_EQ(map.SelectedRoom(), std::optional<Id>(4));
  seen = false;
  WhenModal([&](QWidget* window) {
    seen = true;
    EXPECT_EQ(window->objectName(), QStringLiteral("TChngCnctDlg"));
    EXPECT_EQ(Shown(window, "LocNumber"), QStringLiteral("4"));
    QTest::keyClick(window, Qt::Key_Escape);
  });
  QTest::mouseDClick(&map, Qt::LeftButton, {}, room->toPoint());
  EXPECT_TRUE(seen);
  Exit();
}

// A test game played from the main window comes back as an unsaved transcript in the
// workbench's pane, and F6 in the play window shows the game's state while it plays.
TEST_F(WorkbenchTest, ATestGameIsOfferedInTheTranscriptsPaneAndF6ShowsItsState) {
  StartOnSample();
  ASSERT_NE(program->transcripts(), nullptr);
  ASSERT_NE(program->state_view(), nullptr);
  QStringList tabs;
  for (int tab = 0; tab < Bench().Panes().count(); ++tab) tabs << Bench().Panes().tabText(tab);
  EXPECT_TRUE(tabs.contains(QStringLiteral("&Transcripts"))) << tabs.join(' ').toStdString();
  EXPECT_TRUE(tabs.contains(QStringLiteral("&Live"))) << tabs.join(' ').toStdString();
  bool state_shown = false;
  WhenModal([&](QWidget* key_box) {
    testing::Press(key_box, QStringLiteral("OK"));
    QTimer::singleShot(0, [&] {
      QWidget* play = QApplication::activeModalWidget();
      auto* command = play->findChild<QLineEdit*>(QStringLiteral("Edit1"));
      QTest::keyClicks(command, QStringLiteral("north"));
      QTest::keyClick(command, Qt::Key_Return);
      play->activateWindow();
      EXPECT_TRUE(QTest::qWaitForWindowActive(play, 1000));
      QTest::keyClick(command, Qt::Key_F6);
      state_shown = program->state_view()->isVisible();
      play->close();
    });
  });
  Click("TestButton");
  EXPECT_TRUE(state_shown);
  // The game over, the state says it follows the next game.
  ASSERT_GT(program->state_view()->Tree().topLevelItemCount(), 0);
  EXPECT_EQ(program->state_view()->Tree().topLevelItem(0)->text(0),
            QString::fromLatin1(qt::StateView::kNoGame));
  ASSERT_EQ(program->transcripts()->Unsaved().size(), 1u);
}

// Publish... writes the game as the editors hold it as one web page, through the save dialog,
// and leaves the project's own files to the shutdown; a build without the web player says so.
TEST_F(WorkbenchTest, PublishWritesTheGameAsOneWebPageAndNoProjectFile) {
  StartOnSample();
  const std::string messages = dir.Read("Project.Msg");
  testing::ScratchDir out;
  const std::filesystem::path page = out.path() / "storm-light.html";
  program->SetPageFileChooser([&] { return std::optional<std::filesystem::path>(page); });
  testing::SeenBox box;
  testing::AnswerBox(QStringLiteral("OK"), &box);
  QTest::mouseClick(Bench().findChild<QPushButton*>(QStringLiteral("PublishBtn")), Qt::LeftButton);
  if (release::HasWebPlayer()) {
    EXPECT_EQ(box.caption, "Publish");
    EXPECT_EQ(box.text, "The game is published as " + page.string() + ".");
    const std::string html = out.Read("storm-light.html");
    EXPECT_TRUE(html.starts_with("<!DOCTYPE html>")) << html.substr(0, 40);
  } else {
    EXPECT_EQ(box.caption, "Error");
    EXPECT_THAT(box.text, ::testing::HasSubstr("web player"));
    EXPECT_FALSE(std::filesystem::exists(page));
  }
  EXPECT_EQ(dir.Read("Project.Msg"), messages);
  // Cancelled, nothing is written and no box is shown.
  std::filesystem::remove(page);
  program->SetPageFileChooser([] { return std::optional<std::filesystem::path>(); });
  QTest::mouseClick(Bench().findChild<QPushButton*>(QStringLiteral("PublishBtn")), Qt::LeftButton);
  EXPECT_FALSE(std::filesystem::exists(page));
}

// Publish... never writes over a file the project keeps in its folder, whatever the save
// dialog answered to its "replace?": the page is made from a copy elsewhere, but the target is
// checked against the project's real folder. A FIFO with a reader is written into.
TEST_F(WorkbenchTest, PublishRefusesEveryFileTheProjectKeepsAndWritesIntoAFifo) {
  StartOnSample();
  dir.Write("Project.Vocabulary.Backup.FBW", "the backup");
  dir.Write("Project.Msg.bak", "an import's backup");
  dir.Write(".fablewright.lock", "1 fablewright\n");
  dir.Write(".fablewright.journal", "the journal");
  for (const std::string name :
       {"PROJECT.MSC", "Project.Msg", "Project.Int", "Project.Vocabulary.FBW", "Project.Loc",
        "Project.Obj", "Project.Tab", "Project.Vocabulary.Backup.FBW", "Project.Msg.bak",
        ".fablewright.lock", ".fablewright.journal"}) {
    const std::string before = dir.Read(name);
    program->SetPageFileChooser([&] { return std::optional<std::filesystem::path>(dir / name); });
    testing::SeenBox box;
    testing::AnswerBox(QStringLiteral("OK"), &box);
    QTest::mouseClick(Bench().findChild<QPushButton*>(QStringLiteral("PublishBtn")),
                      Qt::LeftButton);
    EXPECT_EQ(box.caption, "Error") << name;
    EXPECT_TRUE(box.text.starts_with("the page would overwrite the project's ")) << box.text;
    EXPECT_TRUE(box.text.ends_with(" " + name)) << box.text;
    EXPECT_EQ(dir.Read(name), before) << name;
  }
  if (!release::HasWebPlayer()) return;
  testing::ScratchDir out;
  const std::filesystem::path fifo = out.path() / "page.html";
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::string got;
  std::thread reader([&] {
    std::ifstream in(fifo, std::ios::binary);
    got.assign(std::istreambuf_iterator<char>(in), {});
  });
  program->SetPageFileChooser([&] { return std::optional<std::filesystem::path>(fifo); });
  testing::SeenBox box;
  testing::AnswerBox(QStringLiteral("OK"), &box);
  QTest::mouseClick(Bench().findChild<QPushButton*>(QStringLiteral("PublishBtn")), Qt::LeftButton);
  reader.join();
  EXPECT_EQ(box.text, "The game is published as " + fifo.string() + ".");
  EXPECT_TRUE(got.starts_with("<!DOCTYPE html>")) << got.substr(0, 40);
  EXPECT_TRUE(std::filesystem::is_fifo(fifo));
}

}  // namespace
}  // namespace fw
