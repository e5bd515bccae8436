// The map without sight and with it: walked from the keyboard along the exits and by number,
// each room heard as a screen reader hears it; its hover text, the whole map fitted to the view,
// and the map saved as SVG and PNG through the file chooser.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QHelpEvent>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QToolTip>
#include <QXmlStreamReader>
#include <optional>
#include <string>
#include <vector>

#include "analysis/windows/map_view.h"
#include "analysis/windows/map_view_accessible.h"
#include "analysis/world_map.h"
#include "database/open_target.h"
#include "database/project.h"

namespace fw {
namespace {

// The hall, the yard east of it (and back), the well east of the yard (one way) with an exit
// west to a place that does not exist, and a cellar down from the yard; a lamp in the yard.
Project Fixture() {
  Project p("");
  p.settings.StartLocation = 1;
  p.vocabulary.Append({"EAST", kNoun, 1});
  p.vocabulary.Append({"WEST", kNoun, 2});
  p.vocabulary.Append({"DOWN", kNoun, 3});
  p.vocabulary.Append({"UP", kNoun, 4});
  MGameLocation hall{1, "You are in the hall.", {}};
  hall.Exits[0] = 2;
  MGameLocation yard{2, "You are in the yard.\r\nA gate leads out.", {}};
  yard.Exits[0] = 3;
  yard.Exits[1] = 1;
  yard.Exits[2] = 4;
  MGameLocation well{3, "You are at the well.", {}};
  well.Exits[1] = 99;
  MGameLocation cellar{4, "You are in the cellar.", {}};
  cellar.Exits[3] = 2;
  for (MGameLocation l : {hall, yard, well, cellar}) p.locations.Append(std::move(l));
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a lamp";
  lamp.StartLoc = 2;
  p.objects.AddObject(lamp);
  return p;
}

class MapViewTest : public ::testing::Test {
 protected:
  void SetUp() override {
    view.on_open = [this](const OpenTarget& t) { opened.push_back(t); };
    view.resize(640, 420);
    view.show();
    view.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&view));
    view.setFocus();
    view.Refresh(project);
  }

  // What a screen reader reads of the room that has the focus, as a focus event makes it ask.
  QString Focused() {
    QAccessibleInterface* item = QAccessible::queryAccessibleInterface(&view)->focusChild();
    return item != nullptr ? item->text(QAccessible::Name) : QString();
  }

  Project project = Fixture();
  // Before the map is made, as the workbench does it.
  bool accessible = (qt::InstallMapAccessibility(), true);
  qt::MapView view;
  std::vector<OpenTarget> opened;
};

TEST_F(MapViewTest, TheArrowKeysWalkTheExitsAndEachRoomIsHeard) {
  const QString hall = QStringLiteral("Room 1 (start), hall. Exits: east to 2");
  const QString yard =
      QStringLiteral("Room 2, yard. Exits: east to 3, one way, west to 1, down to 4");
  const QString well = QStringLiteral("Room 3, at the well. Exits: west to 99, missing");
  const QString cellar = QStringLiteral("Room 4, cellar. Exits: up to 2");
  struct Step {
    int key;
    std::optional<Id> selected;
    QString heard;
  };
  const Step steps[] = {
      {Qt::Key_Home, 1, hall},       {Qt::Key_Right, 2, yard},
      {Qt::Key_PageDown, 4, cellar}, {Qt::Key_Down, 4, cellar},  // no way south: it stays
      {Qt::Key_PageUp, 2, yard},     {Qt::Key_Right, 3, well},
      {Qt::Key_Left, 3, well},  // west leads nowhere that is on the map
      {Qt::Key_Backtab, 2, yard},    {Qt::Key_Tab, 3, well},
      {Qt::Key_Tab, 4, cellar},
  };
  for (const Step& s : steps) {
    QTest::keyClick(&view, static_cast<Qt::Key>(s.key));
    EXPECT_EQ(view.SelectedRoom(), s.selected) << s.key;
    EXPECT_EQ(Focused().toStdString(), s.heard.toStdString()) << s.key;
  }
  // The map is a list with a child per room, the chosen one selected and focused.
  QAccessibleInterface* map = QAccessible::queryAccessibleInterface(&view);
  ASSERT_NE(map, nullptr);
  EXPECT_EQ(map->role(), QAccessible::List);
  ASSERT_EQ(map->childCount(), 4);
  EXPECT_EQ(map->child(1)->text(QAccessible::Name).toStdString(), yard.toStdString());
  EXPECT_TRUE(map->child(3)->state().selected);
  EXPECT_TRUE(map->child(3)->state().focused);
  EXPECT_FALSE(map->child(1)->state().selected);
  EXPECT_EQ(map->focusChild(), map->child(3));
  EXPECT_EQ(map->indexOfChild(map->child(2)), 2);
  // Past the last room Tab leaves the map; Enter opens the chosen room's connections.
  QTest::keyClick(&view, Qt::Key_Tab);
  EXPECT_FALSE(view.hasFocus());
  EXPECT_EQ(view.SelectedRoom(), std::optional<Id>(4));
  view.setFocus();
  QTest::keyClick(&view, Qt::Key_Return);
  ASSERT_EQ(opened.size(), 1u);
  EXPECT_EQ(opened[0], (OpenTarget{OpenDialog::kConnections, 4, 0}));
}

// A room walked to off the view brings the view with it.
TEST_F(MapViewTest, TheViewFollowsTheSelection) {
  QTest::keyClick(&view, Qt::Key_Home);
  for (int i = 0; i < 30; ++i) QTest::keyClick(&view, Qt::Key_Left, Qt::ControlModifier);
  ASSERT_FALSE(view.rect().contains(view.RoomPoint(2)->toPoint()));
  QTest::keyClick(&view, Qt::Key_Right);
  EXPECT_EQ(view.SelectedRoom(), std::optional<Id>(2));
  EXPECT_TRUE(view.rect().contains(view.RoomPoint(2)->toPoint()));
}

TEST_F(MapViewTest, HoverShowsTheWholeTextTheObjectsAndTheExits) {
  const QPoint yard = view.RoomPoint(2)->toPoint();
  QHelpEvent help(QEvent::ToolTip, yard, view.mapToGlobal(yard));
  QApplication::sendEvent(&view, &help);
  EXPECT_EQ(QToolTip::text(), QStringLiteral("Room 2\nYou are in the yard.\nA gate leads out.\n"
                                             "Objects here: a lamp\n"
                                             "Exits: east to 3, one way, west to 1, down to 4"));
}

TEST_F(MapViewTest, FitBringsTheWholeMapIntoView) {
  view.ZoomBy(2.0, QPointF(0, 0));
  view.PanBy({900, 0});
  QTest::keyClick(&view, Qt::Key_F);
  for (Id room : {1, 2, 3, 4}) {
    EXPECT_TRUE(view.rect().contains(view.RoomPoint(room)->toPoint())) << room;
  }
  const double fitted = view.Zoom();
  view.ZoomBy(2.0, QPointF(0, 0));
  view.findChild<QToolButton*>(QStringLiteral("FitMapBtn"))->click();
  EXPECT_DOUBLE_EQ(view.Zoom(), fitted);
}

// Save as writes what the chooser names, SVG or PNG by its ending; a cancel writes nothing.
TEST_F(MapViewTest, SaveAsWritesSvgOrPng) {
  QTemporaryDir dir;
  QString answer;
  view.SetSaveFileChooser([&] { return answer; });
  QToolButton* save = view.findChild<QToolButton*>(QStringLiteral("SaveMapBtn"));
  ASSERT_NE(save, nullptr);

  answer = dir.filePath(QStringLiteral("map.svg"));
  save->click();
  QFile svg(answer);
  ASSERT_TRUE(svg.open(QIODevice::ReadOnly));
  const QByteArray text = svg.readAll();
  QXmlStreamReader xml(text);
  int rooms = 0;
  while (!xml.atEnd()) {
    xml.readNext();
    if (xml.isStartElement() &&
        xml.attributes().value(QStringLiteral("class")) == QStringLiteral("room")) {
      ++rooms;
    }
  }
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
  EXPECT_EQ(rooms, 4);
  EXPECT_EQ(text.count("marker-end=\"url(#arrow)\""), 2) << "the well's way in and to 99";
  EXPECT_TRUE(text.contains("Objects here: a lamp"));

  answer = dir.filePath(QStringLiteral("map.png"));
  save->click();
  const QImage png(answer);
  EXPECT_GT(png.width(), 3 * 150);
  EXPECT_GT(png.height(), 60);

  answer.clear();
  save->click();
  EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files).size(), 2);
}

}  // namespace
}  // namespace fw
