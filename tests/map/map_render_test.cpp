#include <graphviz/cgraph.h>
#include <gtest/gtest.h>

#include <QByteArray>
#include <QXmlStreamReader>

#include <algorithm>
#include <string>

#include "analysis/world_map.h"
#include "database/project.h"
#include "map_options.h"
#include "map_render.h"

namespace fw::map {
namespace {

// A crossroads: the square with the inn to the north (and back), a well to the east (one way),
// a cellar down from the inn (a side link: the free cell nearest the inn's south-east, the well
// having that), a road to location 99 that does not exist (its box goes beside the square, the
// east taken), and a chapel no exit reaches, in the row below.
Project Crossroads() {
  Project p("unused", Access::kReadOnly);
  p.settings.StartLocation = 1;
  for (const MGameVocab& w : std::initializer_list<MGameVocab>{{"NORTH", kNoun, 1},
                                                               {"N", kNoun, 1},
                                                               {"SOUTH", kNoun, 2},
                                                               {"EAST", kNoun, 3},
                                                               {"DOWN", kNoun, 6},
                                                               {"UP", kNoun, 5},
                                                               {"ROAD", kNoun, 7}}) {
    p.vocabulary.Append(w);
  }
  MGameLocation square{1, "The village square, busy with market stalls.", {}};
  square.Exits[0] = 2;   // N
  square.Exits[2] = 3;   // EAST
  square.Exits[6] = 99;  // ROAD
  MGameLocation inn{2, "The inn.", {}};
  inn.Exits[1] = 1;  // SOUTH
  inn.Exits[5] = 4;  // DOWN
  MGameLocation cellar{4, "A cellar.", {}};
  cellar.Exits[4] = 2;  // UP
  for (MGameLocation l :
       {square, inn, MGameLocation{3, "A well.", {}}, cellar, MGameLocation{5, "A chapel.", {}}}) {
    p.locations.Append(std::move(l));
  }
  GameObject lamp;
  lamp.Number = 1;
  lamp.ShortName = "a lamp";
  lamp.StartLoc = 2;
  p.objects.AddObject(lamp);
  return p;
}

TEST(MapRender, TheDotPlacesRoomsByTheirCompassWords) {
  const std::string expected = R"(digraph world {
	graph [fontname=Helvetica,
		layout=nop,
		splines=true
	];
	node [fontname=Helvetica,
		fontsize=10,
		label="\N",
		shape=box,
		style=rounded
	];
	edge [dir=none,
		fontname=Helvetica,
		fontsize=9
	];
	L1	[label="1 (start)\nThe village square, busy with…",
		penwidth=2,
		peripheries=2,
		pos="0,0!"];
	L2	[label="2\nThe inn.\n- a lamp",
		pos="0,99!"];
	L1 -> L2	[headlabel=SOUTH,
		taillabel=N];
	L3	[label="3\nA well.",
		pos="216,0!"];
	L1 -> L3	[dir=forward,
		style=dashed,
		taillabel=EAST];
	M99	[color=red,
		fontcolor=red,
		label="missing 99",
		pos="216,-99!",
		style=dashed];
	L1 -> M99	[color=red,
		dir=forward,
		style=dashed,
		taillabel=ROAD];
	L4	[label="4\nA cellar.",
		pos="216,99!"];
	L2 -> L4	[headlabel=UP,
		taillabel=DOWN];
	L5	[color="#a0a0a0",
		fillcolor="#e4e4e4",
		fontcolor="#707070",
		label="5\nA chapel.",
		pos="0,-99!",
		style="rounded,filled"];
}
)";
  EXPECT_EQ(RenderDot(BuildWorldMap(Crossroads(), true)), expected);
}

TEST(MapRender, TheSvgIsDrawnByGraphviz) {
  const auto svg = RenderSvg(BuildWorldMap(Crossroads(), false));
  ASSERT_TRUE(svg.has_value());
  EXPECT_TRUE(svg->starts_with("<?xml")) << svg->substr(0, 80);
  for (std::string_view part :
       {"<title>L1</title>", "missing 99", "<title>L1&#45;&gt;M99</title>"}) {
    EXPECT_NE(svg->find(part), std::string::npos) << part;
  }
}

// Every byte a project's texts may hold, the controls and XML's own marks among them, in a
// caption, an object's name and an exit's words: both outputs must still parse.
TEST(MapRender, HostileTextsStillGiveWellFormedSvgAndDot) {
  const std::string hostile = std::string("Bell\a esc\x1b[2J nul") + std::string(1, '\0') +
                              " & &amp; &bogus; <b> \"q\" 'a' \\N \x7f\x81\x9d\r\nnext";
  Project p = Crossroads();
  MGameLocation odd{6, hostile, {}};
  odd.Exits[7] = 1;  // by the word of value 8
  p.locations.Append(std::move(odd));
  GameObject thing;
  thing.Number = 2;
  thing.ShortName = hostile;
  thing.StartLoc = 6;
  p.objects.AddObject(thing);
  p.vocabulary.Append({hostile, kNoun, 8});
  const WorldMap map = BuildWorldMap(p, true);

  const auto svg = RenderSvg(map);
  ASSERT_TRUE(svg.has_value());
  QXmlStreamReader xml(QByteArray::fromStdString(*svg));
  while (!xml.atEnd()) xml.readNext();
  EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString() << "\n" << *svg;
  EXPECT_NE(svg->find("esc\\x1B[2J"), std::string::npos) << *svg;

  const std::string dot = RenderDot(map);
  Agraph_t* read = agmemread(dot.c_str());
  ASSERT_NE(read, nullptr) << dot;
  EXPECT_EQ(agnnodes(read), static_cast<int>(map.rooms.size() + map.missing.size()));
  agclose(read);
  EXPECT_EQ(dot.find_first_of(std::string("\a\x1b\x7f\0", 4)), std::string::npos) << dot;
}

// Past a hundred rooms Graphviz routes nothing: each line takes the map's own route, along the
// lanes round the boxes, with an arrowhead where it is one way, and the boxes keep to their
// cells. Here a road of 120 rooms, east and back, and a shortcut from its end west to its start
// that would run straight under every box between.
TEST(MapRender, ABigMapKeepsItsLinesOffTheBoxes) {
  Project p("unused", Access::kReadOnly);
  p.settings.StartLocation = 1;
  p.vocabulary.Append({"EAST", kNoun, 1});
  p.vocabulary.Append({"WEST", kNoun, 2});
  p.vocabulary.Append({"UP", kNoun, 3});
  for (Id n = 1; n <= 120; ++n) {
    MGameLocation l{n, "A road.", {}};
    if (n < 120) l.Exits[0] = static_cast<Id>(n + 1);
    if (n > 1) l.Exits[1] = static_cast<Id>(n - 1);
    p.locations.Append(std::move(l));
  }
  p.locations.At(119).Exits[2] = 1;  // UP, one way
  const std::string dot = RenderDot(BuildWorldMap(p, false));
  Agraph_t* g = agmemread(dot.c_str());
  ASSERT_NE(g, nullptr);
  EXPECT_STREQ(agget(g, const_cast<char*>("layout")), "nop2");
  int edges = 0;
  for (Agnode_t* n = agfstnode(g); n != nullptr; n = agnxtnode(g, n)) {
    EXPECT_STREQ(agget(n, const_cast<char*>("fixedsize")), "true");
    for (Agedge_t* e = agfstout(g, n); e != nullptr; e = agnxtout(g, e)) {
      ++edges;
      const std::string pos = agget(e, const_cast<char*>("pos"));
      const bool shortcut = std::string(agnameof(agtail(e))) == "L120";
      EXPECT_EQ(pos.starts_with("e,"), shortcut) << pos;
      // Two points and their controls for a straight line; more where it turns.
      EXPECT_EQ(std::count(pos.begin(), pos.end(), ' ') > 4, shortcut) << pos;
    }
  }
  agclose(g);
  EXPECT_EQ(edges, 120);
  EXPECT_TRUE(RenderSvg(BuildWorldMap(p, false)).has_value());
}

TEST(MapOptions, ReadsTheCommandLine) {
  struct Case {
    std::vector<const char*> args;
    MapFormat format;
    bool objects;
    std::string dir;
  };
  const Case cases[] = {
      {{"fablewright-map"}, MapFormat::kDot, false, "."},
      {{"fablewright-map", "--format", "svg", "--objects", "/"}, MapFormat::kSvg, true, "/"},
      {{"fablewright-map", "--format", "dot", "/"}, MapFormat::kDot, false, "/"},
  };
  for (const Case& c : cases) {
    const ParsedCommand parsed = ParseCommandLine(static_cast<int>(c.args.size()), c.args.data());
    const auto* options = std::get_if<MapOptions>(&parsed);
    ASSERT_NE(options, nullptr) << c.args.size();
    EXPECT_EQ(options->format, c.format);
    EXPECT_EQ(options->objects, c.objects);
    EXPECT_EQ(options->dir, c.dir);
  }
  for (std::vector<const char*> bad :
       {std::vector<const char*>{"fablewright-map", "--format", "png"},
        {"fablewright-map", "--colour"},
        {"fablewright-map", "/no/such/folder"}}) {
    const ParsedCommand parsed = ParseCommandLine(static_cast<int>(bad.size()), bad.data());
    ASSERT_TRUE(std::holds_alternative<UsageError>(parsed)) << bad.back();
    EXPECT_TRUE(std::get<UsageError>(parsed).line.starts_with("fablewright-map: "));
  }
}

}  // namespace
}  // namespace fw::map
