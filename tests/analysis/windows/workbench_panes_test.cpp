// The workbench's panes over a small project: the index narrowed as the author types, Enter
// opening the chosen record, and the map moved and zoomed from the keyboard and the mouse.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QFont>
#include <QLineEdit>
#include <QListView>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>
#include <vector>

#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/windows/problems_pane.h"
#include "analysis/windows/t_workbench.h"
#include "core/windows/workbench_pane.h"
#include "database/project.h"

namespace fw {
namespace {

// Three rooms in a row, west to east, the last one way back; an exit to nowhere; a lamp.
Project Fixture() {
  Project p("");
  p.settings.StartLocation = 1;
  p.vocabulary.Append({"EAST", kNoun, 1});
  p.vocabulary.Append({"WEST", kNoun, 2});
  p.vocabulary.Append({"LAMP", kNoun, 20});
  MGameLocation hall{1, "You are in the hall.", {}};
  hall.Exits[0] = 2;
  MGameLocation yard{2, "You are in the yard.", {}};
  yard.Exits[0] = 3;
  yard.Exits[1] = 1;
  MGameLocation well{3, "You are at the well.", {}};
  well.Exits[1] = 99;
  p.locations.Append(hall);
  p.locations.Append(yard);
  p.locations.Append(well);
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a lamp";
  lamp.StartLoc = 2;
  lamp.Noun = 20;
  p.objects.AddObject(lamp);
  return p;
}

class WorkbenchPanesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.on_open = [this](const OpenTarget& t) { opened.push_back(t); };
    bench.show();
    bench.Refresh();
  }

  Project project = Fixture();
  qt::TWorkbench bench{project};
  std::vector<OpenTarget> opened;
};

TEST_F(WorkbenchPanesTest, TheIndexNarrowsAsTheAuthorTypesAndEnterOpensTheChosenRecord) {
  qt::IndexPane& index = bench.Index();
  const int all = index.ShownCount();
  EXPECT_EQ(all, 3 + 3 + 1 + 4);  // words, rooms, the object, exits
  QTest::keyClicks(&index.Filter(), "we");
  EXPECT_EQ(index.ShownCount(), 4);  // the word, the well, the two exits west
  QTest::keyClicks(&index.Filter(), "L");
  EXPECT_EQ(index.ShownCount(), 1);
  EXPECT_EQ(index.View().model()->index(0, 0).data().toString(),
            QStringLiteral("location 3: at the well."));
  QTest::keyClick(&index.Filter(), Qt::Key_Backspace);
  EXPECT_EQ(index.ShownCount(), 4);
  index.Filter().clear();
  EXPECT_EQ(index.ShownCount(), all);
  // Down in the filter goes on into the list, at its first row.
  index.Filter().setFocus();
  QTest::keyClick(&index.Filter(), Qt::Key_Down);
  EXPECT_EQ(bench.focusWidget(), &index.View());
  EXPECT_EQ(index.View().currentIndex().row(), 0);

  index.Filter().setText("lamp");
  ASSERT_EQ(index.ShownCount(), 2);  // the word, the object
  index.View().setCurrentIndex(index.View().model()->index(1, 0));
  QTest::keyClick(&index.View(), Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (OpenTarget{OpenDialog::kObject, 1, 0}));
  // Read again once the editor closes, the list keeps the row the author was on.
  bench.Refresh();
  EXPECT_EQ(index.View().currentIndex().row(), 1);
  // What no project text can hold matches nothing.
  index.Filter().setText(QStringLiteral("\u4e00"));
  EXPECT_EQ(index.ShownCount(), 0);
}

// The rows of the Problems pane's list as it shows them.
std::vector<QString> Rows(const qt::ProblemsPane& problems) {
  std::vector<QString> rows;
  for (int row = 0; row < problems.model()->rowCount(); ++row) {
    rows.push_back(problems.model()->index(row, 0).data().toString());
  }
  return rows;
}

TEST_F(WorkbenchPanesTest, ProblemsComeGroupedByKindErrorsFirstAndOpenWithEnter) {
  qt::ProblemsPane& problems = bench.Problems();
  // The project as a whole lacks internal messages and tables; one exit leads nowhere.
  const std::vector<QString> rows = Rows(problems);
  ASSERT_GE(rows.size(), 5u);
  const std::vector<QString> first(rows.begin(), rows.begin() + 5);
  EXPECT_EQ(first, (std::vector<QString>{
                       QStringLiteral("game cannot be played (2)"),
                       QStringLiteral("Project.Int: error: holds no internal messages, so the "
                                      "game cannot be played"),
                       QStringLiteral("Project.Tab: error: holds no action tables, so the game "
                                      "cannot be played"),
                       QStringLiteral("exit leads nowhere (1)"),
                       QStringLiteral("Project.Loc: location 3: error: exit 2 (WEST) leads to "
                                      "location 99, which does not exist"),
                   }));
  EXPECT_TRUE(problems.model()->index(0, 0).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_FALSE(problems.model()->index(1, 0).data(Qt::FontRole).value<QFont>().bold());
  EXPECT_EQ(bench.Panes().tabText(1), QStringLiteral("&Problems"));
  EXPECT_TRUE(bench.Panes().tabBar()->tabToolTip(1).startsWith(QStringLiteral("3 errors, ")));
  bench.Panes().setCurrentIndex(1);
  for (const int row : {0, 1, 3}) {
    problems.setCurrentIndex(problems.model()->index(row, 0));
    QTest::keyClick(&problems, Qt::Key_Return);
    EXPECT_TRUE(opened.empty()) << "a heading, or a finding about a whole file, opens nothing";
  }
  problems.setCurrentIndex(problems.model()->index(4, 0));
  QTest::keyClick(&problems, Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (OpenTarget{OpenDialog::kConnections, 3, 0}));
}

TEST_F(WorkbenchPanesTest, TheProblemsFilterKeepsTheRowsHoldingTheTextUnderTheirHeadings) {
  qt::ProblemsPane& problems = bench.Problems();
  const std::size_t all = Rows(problems).size();
  const struct {
    const char* typed;
    std::vector<QString> rows;
  } cases[] = {
      {"TABLES",
       {QStringLiteral("game cannot be played (1)"),
        QStringLiteral("Project.Tab: error: holds no action tables, so the game cannot "
                       "be played")}},
      {"location 3: ERR",
       {QStringLiteral("exit leads nowhere (1)"),
        QStringLiteral("Project.Loc: location 3: error: exit 2 (WEST) leads "
                       "to location 99, which does not exist")}},
      {"zqxw", {}},
  };
  for (const auto& c : cases) {
    problems.Filter().clear();
    QTest::keyClicks(&problems.Filter(), c.typed);
    EXPECT_EQ(Rows(problems), c.rows) << c.typed;
  }
  // A heading's name keeps all of its findings.
  problems.Filter().setText(QStringLiteral("Cannot Be Played"));
  EXPECT_EQ(Rows(problems).size(), 3u);
  EXPECT_EQ(Rows(problems)[0], QStringLiteral("game cannot be played (2)"));
  problems.Filter().clear();
  EXPECT_EQ(Rows(problems).size(), all);

  // The filter is named by its label, and Down in it goes on into the list.
  QAccessibleInterface* filter = QAccessible::queryAccessibleInterface(&problems.Filter());
  ASSERT_NE(filter, nullptr);
  EXPECT_EQ(filter->text(QAccessible::Name), QStringLiteral("Filter:"));
  bench.Panes().setCurrentIndex(1);
  problems.Filter().setFocus();
  QTest::keyClick(&problems.Filter(), Qt::Key_Down);
  EXPECT_EQ(bench.focusWidget(), &problems);
  EXPECT_EQ(problems.currentIndex().row(), 0);
}

// A long list is filtered off the GUI thread: the newest query's rows come, the earlier ones'
// never after them.
TEST(ProblemsFilterTest, ALongListIsFilteredElsewhereAndTheNewestQueryWins) {
  Project p = Fixture();
  for (Id n = 10; n < 60010; ++n) {
    MGameLocation room{n, "A room.", {}};
    room.Exits[0] = 65000;  // leads nowhere
    p.locations.Append(room);
  }
  qt::TWorkbench bench{p};
  bench.show();
  bench.Refresh();
  qt::ProblemsPane& problems = bench.Problems();
  ASSERT_GT(problems.Problems().findings.size(), 50000u);
  QTest::keyClicks(&problems.Filter(), "location 5");
  problems.Filter().setText(QStringLiteral("location 59999:"));
  const std::vector<QString> wanted = {
      QStringLiteral("exit leads nowhere (1)"),
      QStringLiteral("Project.Loc: location 59999: error: exit 1 (EAST) leads to location 65000, "
                     "which does not exist"),
      QStringLiteral("location cannot be reached (1)"),
      QStringLiteral("Project.Loc: location 59999: warning: cannot be reached: no exit, GOTO or "
                     "MOVE leads here from the starting location")};
  EXPECT_TRUE(QTest::qWaitFor([&] { return Rows(problems) == wanted; }, 20000));
  QTest::qWait(100);
  EXPECT_EQ(Rows(problems), wanted);
}

TEST_F(WorkbenchPanesTest, TheMapMovesAndZoomsFromTheKeyboardAndSelectsByClick) {
  bench.Panes().setCurrentIndex(2);
  qt::MapView& map = bench.Map();
  QApplication::processEvents();
  ASSERT_EQ(map.Map().rooms.size(), 3u);
  const QPointF start = *map.RoomPoint(1);
  EXPECT_NEAR(start.x(), map.width() / 2.0, 1.0) << "the view opens on the start";
  QTest::keyClick(&map, Qt::Key_Right, Qt::ControlModifier);
  EXPECT_LT(map.RoomPoint(1)->x(), start.x());
  QTest::keyClick(&map, Qt::Key_Home);
  EXPECT_NEAR(map.RoomPoint(1)->x(), start.x(), 1.0);
  const double zoom = map.Zoom();
  QTest::keyClick(&map, Qt::Key_Minus);
  EXPECT_LT(map.Zoom(), zoom);
  QTest::keyClick(&map, Qt::Key_Plus);
  EXPECT_NEAR(map.Zoom(), zoom, 1e-9);

  // The yard lies east of the hall, and a click between the boxes selects nothing.
  const QPointF yard = *map.RoomPoint(2);
  EXPECT_GT(yard.x(), map.RoomPoint(1)->x());
  QTest::mouseClick(&map, Qt::LeftButton, {}, yard.toPoint());
  EXPECT_EQ(map.SelectedRoom(), std::optional<Id>(2));
  QTest::mouseClick(&map, Qt::LeftButton, {}, ((yard + *map.RoomPoint(1)) / 2).toPoint());
  EXPECT_FALSE(map.SelectedRoom().has_value());
  QTest::mouseClick(&map, Qt::LeftButton, {}, yard.toPoint());
  QTest::keyClick(&map, Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (OpenTarget{OpenDialog::kConnections, 2, 0}));
}

// Where the main window leaves less room to its right than the workbench's size, the workbench
// narrows to that room rather than covering the main window.
TEST_F(WorkbenchPanesTest, ItStandsRightOfTheMainWindowWithoutCoveringIt) {
  QWidget main;
  main.resize(300, 200);
  main.move(100, 50);
  main.show();
  const QRect screen = main.screen()->availableGeometry();
  ASSERT_GT(screen.right() - main.frameGeometry().right(), 300) << "the test needs that room";
  bench.PlaceBeside(main, nullptr);
  EXPECT_TRUE(screen.contains(bench.frameGeometry()));
  EXPECT_GT(bench.frameGeometry().left(), main.frameGeometry().right());
  EXPECT_EQ(bench.frameGeometry().top(), main.frameGeometry().top());
}

// Without a mouse: Home selects the start, and Enter opens the room in the middle of the view
// when none is selected, so every room can be reached by moving the map.
TEST_F(WorkbenchPanesTest, TheMapOpensARoomFromTheKeyboardAlone) {
  bench.Panes().setCurrentIndex(2);
  qt::MapView& map = bench.Map();
  QApplication::processEvents();
  QTest::keyClick(&map, Qt::Key_Home);
  EXPECT_EQ(map.SelectedRoom(), std::optional<Id>(1));
  QTest::keyClick(&map, Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (OpenTarget{OpenDialog::kConnections, 1, 0}));

  map.CentreOn(2);
  QTest::mouseClick(&map, Qt::LeftButton, {}, QPoint(1, 1));  // clears the selection
  ASSERT_FALSE(map.SelectedRoom().has_value());
  QTest::keyClick(&map, Qt::Key_Enter);
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[1], (OpenTarget{OpenDialog::kConnections, 2, 0}));
  EXPECT_EQ(map.SelectedRoom(), std::optional<Id>(2));
}

// A pane of another layer's, as the contract asks for: it counts how often it is read, shows the
// count as its badge and asks for its record when told to.
class CountingPane final : public qt::WorkbenchPane {
 public:
  explicit CountingPane(qt::PaneReading reading) : reading_(reading) {}
  QWidget& Widget() override { return widget_; }
  QString Title() const override { return QStringLiteral("&Counted"); }
  QString Badge() const override { return reads == 0 ? QString() : QString::number(reads); }
  qt::PaneReading Reading() const override { return reading_; }
  void Refresh(const Project&) override { ++reads; }
  using WorkbenchPane::Refresh;
  void AskToOpen() { Open(OpenTarget{OpenDialog::kObject, 1, 0}); }

  int reads = 0;

 private:
  qt::PaneReading reading_;
  QWidget widget_;
};

// Each way a pane may be read, seen through its reads: at a refresh while in view and hidden,
// on coming into view after a refresh, and on coming into view again without one.
TEST_F(WorkbenchPanesTest, AnAddedPaneIsReadAsItsReadingSaysAndOpensThroughTheWorkbench) {
  struct Case {
    qt::PaneReading reading;
    int hidden_refresh;  // reads after a refresh with another pane in view
    int shown;           // after it then comes into view
    int shown_again;     // after another pane and it again, with no refresh between
    int shown_refresh;   // after a refresh while it is in view
  };
  const Case cases[] = {
      {qt::PaneReading::kOnceShown, 0, 1, 1, 2},
      {qt::PaneReading::kWhileHidden, 1, 1, 1, 2},
      {qt::PaneReading::kEachShowing, 0, 1, 2, 3},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.reading));
    qt::TWorkbench workbench(project);
    std::vector<OpenTarget> asked;
    workbench.on_open = [&](const OpenTarget& t) { asked.push_back(t); };
    auto* pane = new CountingPane(c.reading);  // the workbench takes its widget, not the pane
    std::unique_ptr<CountingPane> owned(pane);
    workbench.AddPane(*pane);
    const int tab = workbench.Panes().count() - 1;
    EXPECT_EQ(workbench.Panes().tabText(tab), QStringLiteral("&Counted"));
    workbench.Refresh();
    EXPECT_EQ(pane->reads, c.hidden_refresh);
    workbench.Panes().setCurrentIndex(tab);
    EXPECT_EQ(pane->reads, c.shown);
    EXPECT_EQ(workbench.Panes().tabText(tab), QStringLiteral("&Counted"));
    EXPECT_EQ(workbench.Panes().tabBar()->tabToolTip(tab), QString::number(c.shown));
    workbench.Panes().setCurrentIndex(0);
    workbench.Panes().setCurrentIndex(tab);
    EXPECT_EQ(pane->reads, c.shown_again);
    workbench.Refresh();
    EXPECT_EQ(pane->reads, c.shown_refresh);
    pane->AskToOpen();
    EXPECT_EQ(asked, (std::vector<OpenTarget>{{OpenDialog::kObject, 1, 0}}));
    workbench.Panes().removeTab(tab);  // its widget goes with the pane, before the workbench
  }
}

}  // namespace
}  // namespace fw
