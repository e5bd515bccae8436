// The workbench after each edit: the index, problems and map made off the GUI thread from the
// edit's change set show what a full refresh of the same project shows, the options' start room
// included, and of several quick edits the last one wins.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QStringList>
#include <QTest>
#include <QThread>
#include <functional>
#include <string>
#include <vector>

#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/windows/problems_pane.h"
#include "analysis/windows/t_workbench.h"
#include "core/str.h"
#include "database/change_tracker.h"
#include "database/project.h"

namespace fw {
namespace {

constexpr int kIndexTab = 0;
constexpr int kProblemsTab = 1;
constexpr int kMapTab = 2;

// Two rooms joined east and west, a lamp in the second, a message.
Project Fixture() {
  Project p("");
  p.settings.StartLocation = 1;
  p.vocabulary.Append({"EAST", kNoun, 1});
  p.vocabulary.Append({"WEST", kNoun, 2});
  p.vocabulary.Append({"LAMP", kNoun, 20});
  MGameLocation hall{1, "You are in the hall.", {}};
  hall.Exits[0] = 2;
  MGameLocation yard{2, "You are in the yard.", {}};
  yard.Exits[1] = 1;
  p.locations.Append(hall);
  p.locations.Append(yard);
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a lamp";
  lamp.StartLoc = 2;
  lamp.Noun = 20;
  p.objects.AddObject(lamp);
  p.messages.Append({1, "Hello."});
  return p;
}

QStringList Rows(const QAbstractItemModel& model) {
  QStringList rows;
  for (int r = 0; r < model.rowCount(); ++r) rows << model.index(r, 0).data().toString();
  return rows;
}

std::vector<std::string> MapLines(const WorldMap& map) {
  std::vector<std::string> lines;
  for (const MapRoom& r : map.rooms) {
    lines.push_back(Str("room ", r.number, " ", r.caption, r.start ? " start" : "",
                        r.reachable ? " reachable" : "", " at ", r.cell.x, ",", r.cell.y));
  }
  for (const MapMissing& m : map.missing) lines.push_back(Str("missing ", m.number));
  for (const MapExit& e : map.exits) {
    lines.push_back(Str("exit ", e.from, ">", e.to, " ", e.words, "/", e.back_words));
  }
  return lines;
}

// Everything the three panes show, as one text per pane.
struct Shown {
  QStringList index, problems;
  QString problems_tab;
  std::vector<std::string> map;
  bool operator==(const Shown&) const = default;
};

Shown ShownBy(qt::TWorkbench& bench) {
  // Each pane as it is once in view; the index is the tab left in view.
  Shown shown;
  shown.index = Rows(*bench.Index().View().model());
  bench.Panes().setCurrentIndex(kProblemsTab);
  shown.problems = Rows(*bench.Problems().model());
  shown.problems_tab = bench.Panes().tabToolTip(kProblemsTab);
  bench.Panes().setCurrentIndex(kMapTab);
  shown.map = MapLines(bench.Map().Map());
  bench.Panes().setCurrentIndex(kIndexTab);
  return shown;
}

// What a workbench that reads the whole project shows.
Shown FullRefresh(const Project& project) {
  qt::TWorkbench full(project);
  full.Refresh();
  return ShownBy(full);
}

bool WaitUntilCurrent(const qt::TWorkbench& bench) {
  for (int waited = 0; !bench.Current() && waited < 10000; waited += 5) QTest::qWait(5);
  return bench.Current();
}

class WorkbenchFollowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    bench.show();
    bench.Refresh();
  }
  // Does the edit and tells the workbench what it changed.
  void Edit(const std::function<void(Project&)>& change) {
    change(project);
    bench.Refresh(tracker.TakeChanges(project));
  }

  Project project = Fixture();
  ChangeTracker tracker{project};
  qt::TWorkbench bench{project};
};

TEST_F(WorkbenchFollowTest, EachPaneShowsAfterAnEditWhatAFullRefreshShows) {
  struct Case {
    std::string name;
    std::function<void(Project&)> change;
  };
  const std::vector<Case> cases = {
      {"delete a direction", [](Project& p) { p.vocabulary.RemoveAt(0); }},
      {"add the word back",
       [](Project& p) {
         const MGameVocab east{"EASTWARD", kNoun, 1};
         p.vocabulary.Splice(0, 0, std::span(&east, 1));
       }},
      {"an exit to nowhere", [](Project& p) { p.locations.At(1).Exits[4] = 77; }},
      {"a room's text", [](Project& p) { p.locations.At(0).text = "You are in the great hall."; }},
      {"a new room",
       [](Project& p) {
         p.locations.Append({3, "You are in the attic.", {}});
       }},
      {"move the lamp", [](Project& p) { p.objects.ObjectAt(0)->StartLoc = 3; }},
      {"delete the message", [](Project& p) { p.messages.RemoveAt(0); }},
      {"a table",
       [](Project& p) {
         p.tables.AddTable(MGameTable{{}, 4});
       }},
  };
  for (const Case& c : cases) {
    Edit(c.change);
    EXPECT_FALSE(bench.Current()) << c.name << ": made off the GUI thread, not yet back";
    ASSERT_TRUE(WaitUntilCurrent(bench)) << c.name;
    EXPECT_EQ(ShownBy(bench), FullRefresh(project)) << c.name;
  }
}

// Miscellaneous Options change the start, which the check and the map's layout start from.
TEST_F(WorkbenchFollowTest, TheOptionsReachTheProblemsAtOnce) {
  const QString before = bench.Panes().tabToolTip(kProblemsTab);
  Edit([](Project& p) { p.settings.StartLocation = 99; });
  ASSERT_TRUE(WaitUntilCurrent(bench));
  EXPECT_NE(bench.Panes().tabToolTip(kProblemsTab), before);
  EXPECT_TRUE(Rows(*bench.Problems().model())
                  .filter(QStringLiteral("starting location"), Qt::CaseInsensitive)
                  .size() > 0)
      << Rows(*bench.Problems().model()).join('\n').toStdString();
  EXPECT_EQ(ShownBy(bench), FullRefresh(project));
  Edit([](Project& p) { p.settings.StartLocation = 2; });
  ASSERT_TRUE(WaitUntilCurrent(bench));
  EXPECT_EQ(bench.Panes().tabToolTip(kProblemsTab), before);
  EXPECT_EQ(ShownBy(bench), FullRefresh(project));
}

// Edits faster than the worker: the panes only ever show the last one, never an older answer
// that arrives after it was asked for.
TEST_F(WorkbenchFollowTest, OfSeveralQuickEditsTheLastWins) {
  std::vector<QStringList> index_shown;
  QObject::connect(bench.Index().View().model(), &QAbstractItemModel::modelReset,
                   [&] { index_shown.push_back(Rows(*bench.Index().View().model())); });
  Edit([](Project& p) { p.messages.At(0).text = "First."; });
  // The first answer is surely waiting in the queue by now.
  QThread::msleep(300);
  for (const char* text : {"Second.", "Third.", "Last."}) {
    Edit([text](Project& p) { p.messages.At(0).text = text; });
  }
  ASSERT_TRUE(WaitUntilCurrent(bench));
  const Shown last = FullRefresh(project);
  EXPECT_EQ(ShownBy(bench), last);
  ASSERT_FALSE(index_shown.empty());
  for (const QStringList& rows : index_shown) EXPECT_EQ(rows, last.index);
  // A full refresh in between makes every answer asked for before it old as well.
  Edit([](Project& p) { p.messages.At(0).text = "Later."; });
  bench.Refresh();
  EXPECT_EQ(ShownBy(bench), FullRefresh(project));
  ASSERT_TRUE(WaitUntilCurrent(bench));
  EXPECT_EQ(ShownBy(bench), FullRefresh(project));
}

}  // namespace
}  // namespace fw
