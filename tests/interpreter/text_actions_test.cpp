/*
 * Checks the actions that print text, list objects, set colours or use the key box, sound and
 * pause. Most tests are tables of cases: RunCases builds a Scene for each one, which starts a game
 * in the house, sets flags and runs a single entry through ExecuteEntry without any typed phrase.
 * It then compares the screen rows and the trace, and checks that flags and object locations are
 * as they were. Tests that need a real line, a turn count or a restart drive PlayFixture through
 * Open and Type instead.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/game_start.h"
#include "interpreter/table_runner.h"
#include "interpreter/text_output.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Items;
using testing::Lines;
using testing::PlayFixture;
using testing::ProjectBuilder;

constexpr Id kFlagsChecked = 257;  // every flag an entry can name

// LISTOBJ and LISTAT leave such an object out, while INVEN still lists it, so the cases need one
// in a room and one that is carried.
GameObject Hidden(Id number, std::string name, Id start) {
  GameObject object = testing::MakeObject(number, std::move(name), start);
  object.Invisible = true;
  return object;
}

// Returns copies, so values taken before an entry runs can be compared with those taken after it.
std::vector<std::uint16_t> FlagValues(const PlayContext& ctx) {
  std::vector<std::uint16_t> values;
  for (Id f = 0; f < kFlagsChecked; ++f) values.push_back(ctx.Flag(f));
  return values;
}

// The locations come in the order of the project's objects, without their numbers. Two results can
// be compared as long as no object is added, removed or reordered between them.
std::vector<Id> ObjectLocations(const Project& project) {
  std::vector<Id> locations;
  for (const GameObject& object : project.objects.All()) locations.push_back(object.Location);
  return locations;
}

// A fresh game in the house, the flags as given, then one entry of `items` run on its own.
struct Scene {
  // The order matters. The project must be complete before StartGame, which counts the carried and
  // worn objects. The flags are set after it, so that a case can override what the start put
  // there. The trace is cleared last, so it holds only what the entry does.
  explicit Scene(const std::function<void(ProjectBuilder&)>& build = {},
                 const std::vector<std::pair<Id, Id>>& flags = {}) {
    AddHouse(play.build);
    // Cases that need nothing beyond the house pass {}, which gives an empty function, and calling
    // that would throw.
    if (build) build(play.build);
    StartGame(play.ctx());
    for (const auto& [flag, value] : flags) play.ctx().SetFlag(flag, value);
    play.ClearTrace();
  }

  // Inside Scene the name Items means this method, so the parser of item texts has to be named in
  // full. The entry runs directly, without any match against a verb or noun, and its result is
  // dropped.
  void Items(std::string_view text) {
    MGameTableEntry entry;
    entry.TableEntry = testing::Items(text);
    ExecuteEntry(play.ctx(), entry, false);
  }

  PlayFixture play{80};
};

// The flags are pairs of number and value, set once the game has started. Rows and trace must
// match in full, so an extra line fails a case just as a missing one does.
struct ActionCase {
  std::string name;
  std::function<void(ProjectBuilder&)> build;
  std::vector<std::pair<Id, Id>> flags;
  std::string items;
  Lines rows;
  Lines trace;
};

// Each entry runs with nothing on the screen; none of these actions may touch a flag or move an
// object.
void RunCases(const std::vector<ActionCase>& cases) {
  for (const ActionCase& c : cases) {
    // A new Scene for each case keeps rows, flags and colours from leaking into the next one.
    Scene run(c.build, c.flags);
    // Taken after the Scene has set the flags of the case, so those values are the baseline and
    // only changes made by the entry show up.
    const auto flags_before = FlagValues(run.play.ctx());
    const auto locations_before = ObjectLocations(run.play.project);
    run.Items(c.items);
    EXPECT_EQ(run.play.Rows(), c.rows) << c.name;
    EXPECT_EQ(run.play.TraceLines(), c.trace) << c.name;
    EXPECT_EQ(FlagValues(run.play.ctx()), flags_before) << c.name;
    EXPECT_EQ(ObjectLocations(run.play.project), locations_before) << c.name;
  }
}

// Cases are laid out one per paragraph: name, project, flags, items; rows; trace.
// clang-format off
TEST(TextActionsTest, TurnsAndScoreLines) {
  // Flag 5 holds the turns, and the texts around the number are internal messages. Here a count of
  // 1 gives "Moves: 1" and 3 gives "Moves: 3!", so message 17 is the plural ending and is left out
  // for exactly one turn. Zero takes the plural, as the first case below shows.
  const auto custom = [](ProjectBuilder& b) {
    b.IntMessage(15, "Moves: ").IntMessage(16, "").IntMessage(17, "!").IntMessage(18, "");
  };
  const Lines turns = {"Turns executed"};
  RunCases({
      {"no turn yet", {}, {{5, 0}}, "TURNS", {"You have taken 0 turns."}, turns},
      {"one turn", {}, {{5, 1}}, "TURNS", {"You have taken 1 turn."}, turns},
      {"two turns", {}, {{5, 2}}, "TURNS", {"You have taken 2 turns."}, turns},
      {"unsigned", {}, {{5, 65535}}, "TURNS", {"You have taken 65535 turns."}, turns},
      {"own texts", custom, {{5, 1}}, "TURNS", {"Moves: 1"}, turns},
      {"own plural", custom, {{5, 3}}, "TURNS", {"Moves: 3!"}, turns},
      {"score", {}, {{27, 75}}, "SCORE", {"You have scored 75%"}, {"Score executed"}},
      // Both end their row: the next text starts a new one.
      {"rows end", {}, {{5, 4}, {27, 9}}, "TURNS SCORE",
       {"You have taken 4 turns.", "You have scored 9%"},
       {"Turns executed", "Score executed"}},
  });
}
// clang-format on

TEST(TextActionsTest, TurnsCountsTheLinesAlreadyFinished) {
  PlayFixture play;
  // The entry fits any phrase, so each phrase prints the count as it stands at that moment. The
  // second line holds two phrases and both print 1, because the counter moves on once per line and
  // not once per phrase.
  AddHouse(play.build).Entry(3, "*", "*", "TURNS");
  play.Open();
  play.Type("GET LAMP");
  play.Type("DROP LAMP AND GET LAMP");
  EXPECT_EQ(play.Rows(), (Lines{"You are in the hall.", " ", "What next?",                 //
                                "GET LAMP", "You have taken 0 turns.", " ", "What next?",  //
                                "DROP LAMP AND GET LAMP", "You have taken 1 turn.",
                                "You have taken 1 turn.", " ", "What next?"}));
}

// clang-format off
TEST(TextActionsTest, MessagesFlagsAndOpenRows) {
  // Messages 3 and 4 carry their own blanks, because nothing is put between texts that share a
  // row. MES and PRINT leave the row open and MESSAGE ends it, so "Your score is ", 42 and "
  // points." come out as one row.
  const auto texts = [](ProjectBuilder& b) {
    b.Message(3, "Your score is ").Message(4, " points.").Message(5, "Line one\r\nLine two");
    b.Message(7, "old").Message(7, "new");  // the last with a number counts
  };
  RunCases({
      {"one row", texts, {{27, 42}}, "MES 3 PRINT 27 MESSAGE 4",
       {"Your score is 42 points."},
       {"DoMes(3) executed", "DoPrint(27) executed", "DoMessage(4) executed"}},
      {"print is unsigned", texts, {{30, 65535}}, "PRINT 30 PRINT 30",
       {"6553565535"},
       {"DoPrint(30) executed", "DoPrint(30) executed"}},
      {"message ends its row", texts, {}, "MESSAGE 4 MESSAGE 4",
       {" points.", " points."},
       {"DoMessage(4) executed", "DoMessage(4) executed"}},
      {"line breaks start rows", texts, {}, "MES 5 MESSAGE 4",
       {"Line one", "Line two points."},
       {"DoMes(5) executed", "DoMessage(4) executed"}},
      {"last of a number", texts, {}, "MESSAGE 7",
       {"new"},
       {"DoMessage(7) executed"}},
      // A message deleted after its entry was compiled: the author sees which one is missing.
      {"missing mes", texts, {}, "MES 9 MESSAGE 4",
       {"Error.  Message 9 not found. points."},
       {"DoMes(9) executed", "DoMessage(4) executed"}},
      {"missing message", texts, {}, "MESSAGE 9 MES 3",
       {"Error.  Message 9 not found.", "Your score is "},
       {"DoMessage(9) executed", "DoMes(3) executed"}},
      // Messages are printed as stored: no object names go into them.
      {"no substitution", [](ProjectBuilder& b) { b.Message(1, "Take the _ & go"); }, {{17, 20}},
       "MESSAGE 1",
       {"Take the _ & go"},
       {"DoMessage(1) executed"}},
  });
}

TEST(TextActionsTest, ClearingAndEmptyRows) {
  // CLS empties the screen but not the trace, so the actions before it are still listed there.
  // NEWLINE puts down a single blank: after MESSAGE 1 it is a row of its own, but after the open
  // row of MES 1 it begins the row that "World" joins, which gives " World".
  const auto texts = [](ProjectBuilder& b) { b.Message(1, "Hello").Message(2, "World"); };
  RunCases({
      {"cls", texts, {}, "MESSAGE 1 MESSAGE 2 CLS",
       {},
       {"DoMessage(1) executed", "DoMessage(2) executed", "CLS executed"}},
      // The open row is gone with the rest, so the next text starts the screen afresh.
      {"cls open row", texts, {}, "MES 1 CLS MES 2",
       {"World"},
       {"DoMes(1) executed", "CLS executed", "DoMes(2) executed"}},
      {"newline", texts, {}, "MESSAGE 1 NEWLINE MESSAGE 2",
       {"Hello", " ", "World"},
       {"DoMessage(1) executed", "NewLine executed", "DoMessage(2) executed"}},
      // The empty row does not close the open one: the next text continues on it.
      {"newline after open row", texts, {}, "MES 1 NEWLINE MESSAGE 2",
       {"Hello", " World"},
       {"DoMes(1) executed", "NewLine executed", "DoMessage(2) executed"}},
  });
}

TEST(TextActionsTest, ObjectLists) {
  // Location 1 holds the lamp, the hidden ghost and the box, location 2 the water, and the coin is
  // carried. LISTOBJ goes by flag 4, the player's location, so setting it to 2 lists the water
  // instead. It prints nothing at all, not even its heading, when no visible object is there,
  // whereas LISTAT has no heading and prints "nothing".
  const auto here_and_there = [](ProjectBuilder& b) {
    b.Object(1, "a brass lamp", 1).Object(Hidden(2, "a ghost", 1));
    b.Object(3, "Some water", 2).Object(4, "a box", 1);
    b.Object(5, "a coin", LocCarried);
  };
  const auto only_hidden = [](ProjectBuilder& b) { b.Object(Hidden(1, "a ghost", 1)); };
  // The same trace is expected even where the list prints no row, since the action still ran.
  const Lines listobj = {"ListObj executed"};
  RunCases({
      {"listobj", here_and_there, {}, "LISTOBJ",
       {"You can also see:", "a brass lamp", "a box"}, listobj},
      {"listobj elsewhere", here_and_there, {{4, 2}}, "LISTOBJ",
       {"You can also see:", "Some water"}, listobj},
      {"listobj only hidden", only_hidden, {}, "LISTOBJ", {}, listobj},
      {"listobj nothing at all", {}, {}, "LISTOBJ", {}, listobj},
      {"listat", here_and_there, {}, "LISTAT 1",
       {"a brass lamp", "a box"}, {"DoListAt(1) executed"}},
      {"listat carried", here_and_there, {}, "LISTAT 65511",
       {"a coin"}, {"DoListAt(65511) executed"}},
      {"listat only hidden", only_hidden, {}, "LISTAT 1",
       {"nothing"}, {"DoListAt(1) executed"}},
      {"listat empty place", here_and_there, {}, "LISTAT 3",
       {"nothing"}, {"DoListAt(3) executed"}},
  });
}

TEST(TextActionsTest, InventoryFollowsTheCounters) {
  // Flags 2 and 3 hold the counters, and they decide whether "nothing" is printed. With both set
  // to 0 the held objects are not listed. With counts but no such objects the headings stand
  // alone, without "nothing".
  const auto held = [](ProjectBuilder& b) {
    b.Object(1, "a coin", LocCarried).Object(Hidden(2, "a secret", LocCarried));
    b.Object(3, "a hat", LocWorn).Object(4, "a box", 1);
    b.Object(5, "a ring", LocWorn);
  };
  const auto coin = [](ProjectBuilder& b) { b.Object(1, "a coin", LocCarried); };
  const Lines inven = {"Inven executed"};
  RunCases({
      // The game start counted them; invisible objects are listed too.
      {"held", held, {}, "INVEN",
       {"You are carrying", "a coin", "a secret", "and are wearing", "a hat", "a ring"}, inven},
      {"nothing held", {}, {}, "INVEN",
       {"You are carrying", "nothing", "and are wearing", "nothing"}, inven},
      {"counters at 0", held, {{2, 0}, {3, 0}}, "INVEN",
       {"You are carrying", "nothing", "and are wearing", "nothing"}, inven},
      {"counters without objects", {}, {{2, 1}, {3, 2}}, "INVEN",
       {"You are carrying", "and are wearing"}, inven},
      {"carrying only", coin, {}, "INVEN",
       {"You are carrying", "a coin", "and are wearing", "nothing"}, inven},
  });
}

TEST(TextActionsTest, InternalMessagesNameTheObjectsOfThePhrase) {
  // Numbers of the words that the objects carry. A case puts them into flags 17 and 18 for the
  // noun and adjective of the first object, and 21 and 22 for those of the second.
  constexpr Id kLamp = 20, kBox = 21, kRed = 2, kBrass = 3;
  // In a text "_" stands for the first object and "&" for the second. Two lamps and two boxes
  // share their nouns, so the adjective has to choose. With an adjective of 0 any object with the
  // noun fits, and the lowest number is taken: noun 20 alone finds object 3, although it lies in
  // location 2. If nothing fits, the placeholder stays in the text.
  const auto objects = [](ProjectBuilder& b) {
    b.Object(3, "a red lamp", 2, kLamp, kRed);
    b.Object(7, "A brass lamp", 1, kLamp, kBrass);
    b.Object(8, "box", 1, kBox).Object(9, "an old box", 1, kBox, kRed);
    b.Object(10, "salt & pepper_mix", 1, 30).Object(11, "the jar", 1, 31);
    b.IntMessage(60, "_ and _, & and &").IntMessage(61, "__&&").IntMessage(62, "_ is here");
  };
  // These objects are given no noun, so a phrase without one matches them, and the lower number,
  // the draught, is named.
  const auto no_nouns = [](ProjectBuilder& b) {
    b.Object(4, "a draught", 1).Object(5, "a breeze", 1);
  };
  RunCases({
      // The lowest number wins wherever it lies; the action's own data plays no part.
      {"noun only", objects, {{17, kLamp}}, "INTMESS 26",
       {"You pick up the red lamp"}, {"DoIntMess(26) executed"}},
      {"noun and adjective", objects, {{17, kLamp}, {18, kBrass}}, "INTMESS 26",
       {"You pick up the brass lamp"}, {"DoIntMess(26) executed"}},
      {"no such adjective", objects, {{17, kLamp}, {18, 99}}, "INTMESS 26",
       {"You pick up the _"}, {"DoIntMess(26) executed"}},
      {"no such noun", objects, {{17, 40}}, "INTMESS 26 INTMESS 44",
       {"You pick up the _", "There isn't one of those here"},
       {"DoIntMess(26) executed", "DoIntMess(44) executed"}},
      {"one word name", objects, {{17, kBox}}, "INTMESS 27",
       {"You drop the box"}, {"DoIntMess(27) executed"}},
      {"both placeholders", objects, {{17, kLamp}, {18, kBrass}, {21, kBox}, {22, kRed}},
       "INTMESS 36",
       {"You put the brass lamp in the old box"}, {"DoIntMess(36) executed"}},
      {"every placeholder", objects, {{17, kBox}, {21, kLamp}}, "INTMESS 60 INTMESS 61",
       {"box and box, red lamp and red lamp", "boxboxred lampred lamp"},
       {"DoIntMess(60) executed", "DoIntMess(61) executed"}},
      {"no second object", objects, {{17, kBox}}, "INTMESS 37",
       {"You can't put the box in the & - the & isn't a container!"},
       {"DoIntMess(37) executed"}},
      // Names go in as they are: their own "&" and "_" are not placeholders.
      {"names not rescanned", objects, {{17, 30}, {21, 31}}, "INTMESS 36",
       {"You put the salt & pepper_mix in the the jar"}, {"DoIntMess(36) executed"}},
      // With no noun the lookup still runs, and finds an object that has none.
      {"no noun", no_nouns, {}, "INTMESS 26",
       {"You pick up the draught"}, {"DoIntMess(26) executed"}},
      {"missing", objects, {{17, kBox}}, "INTMESS 99",
       {"Error.  Message 99 not found."}, {"DoIntMess(99) executed"}},
      {"placeholder unanswered", objects, {{17, kBox}, {18, 77}}, "INTMESS 62",
       {"_ is here"}, {"DoIntMess(62) executed"}},
      {"ends its row", objects, {{17, kBox}}, "INTMESS 27 INTMESS 27",
       {"You drop the box", "You drop the box"},
       {"DoIntMess(27) executed", "DoIntMess(27) executed"}},
  });
}
// clang-format on

TEST(TextActionsTest, TheArticleComesOffTheName) {
  // The words a, an and some come off in any mix of capitals, but only at the very start and only
  // when a blank follows. So "ANT farm" and a bare "a" stay whole, while "a " leaves an empty
  // name. "the" is not among them, which is why "the jar" keeps its article.
  const std::pair<std::string, std::string> cases[] = {
      {"a brass lamp", "brass lamp"},
      {"Some water", "water"},
      {"AN apple", "apple"},
      {"an  owl", " owl"},  // only the first blank goes with the article
      {"sOmE thing", "thing"},
      {"a ", ""},
      {"brass lamp", "brass lamp"},
      {"lamp", "lamp"},
      {"a", "a"},
      {"ANT farm", "ANT farm"},
      {"the jar", "the jar"},
      {"someone's hat", "someone's hat"},
      {" a lamp", " a lamp"},
      {"", ""},
  };
  for (const auto& [name, expected] : cases) EXPECT_EQ(NameWithoutArticle(name), expected) << name;
}

TEST(TextActionsTest, ThePhraseNamesTheObject) {
  PlayFixture play;
  // This goes the whole way from typed words to the printed name. TAKE has to be understood as GET
  // for the entry to fit, and LAMP and BRASS have to reach the flags as 20 and 3 for the object to
  // be found.
  AddHouse(play.build).Object(1, "a brass lamp", 1, 20, 3).Entry(3, "GET", "LAMP", "INTMESS 26");
  // The game is started without Open, so no description or prompt stands above the typed line in
  // the rows.
  StartGame(play.ctx());
  play.Type("TAKE BRASS LAMP");
  EXPECT_EQ(play.Rows(),
            (Lines{"TAKE BRASS LAMP", "You pick up the brass lamp", " ", "What next?"}));
}

TEST(TextActionsTest, ColoursByNumber) {
  // Numbers 1 to 15 each give a colour of their own. The others tried, 0 and those from 16 up to
  // the largest, 65535, give white.
  const std::pair<Id, Rgb> cases[] = {
      {0, {255, 255, 255}},  {1, {0, 0, 0}},        {2, {128, 0, 0}},         {3, {0, 128, 0}},
      {4, {128, 128, 0}},    {5, {0, 0, 128}},      {6, {128, 0, 128}},       {7, {0, 128, 128}},
      {8, {128, 128, 128}},  {9, {192, 192, 192}},  {10, {255, 0, 0}},        {11, {0, 255, 0}},
      {12, {255, 255, 0}},   {13, {0, 0, 255}},     {14, {255, 0, 255}},      {15, {0, 255, 255}},
      {16, {255, 255, 255}}, {99, {255, 255, 255}}, {65535, {255, 255, 255}},
  };
  for (const auto& [n, colour] : cases) {
    Scene run;
    // Start from colours that none of the cases gives, so that each case shows its own effect.
    run.play.screen.SetBackground({1, 2, 3});
    run.play.screen.SetForeground({4, 5, 6});
    run.Items("BG " + std::to_string(n));
    EXPECT_EQ(run.play.screen.Background(), colour) << "BG " << n;
    // Checked before FG runs, to show that BG changes the background alone.
    EXPECT_EQ(run.play.screen.Foreground(), (Rgb{4, 5, 6})) << "BG " << n;
    run.Items("FG " + std::to_string(n));
    EXPECT_EQ(run.play.screen.Foreground(), colour) << "FG " << n;
    EXPECT_EQ(run.play.TraceLines(), (Lines{"DoBG(" + std::to_string(n) + ") executed",
                                            "DoFG(" + std::to_string(n) + ") executed"}));
    EXPECT_TRUE(run.play.Rows().empty());
  }
}

TEST(TextActionsTest, ColoursOutliveARestart) {
  PlayFixture play;
  // By the table above, 5 is {0, 0, 128} and 12 is {255, 255, 0}. The second Open starts the game
  // again on the same screen, and these colours must still be set afterwards.
  AddHouse(play.build).Entry(3, "*", "*", "BG 5 FG 12");
  play.Open();
  play.Type("GET LAMP");
  play.Open();
  EXPECT_EQ(play.screen.Background(), (Rgb{0, 0, 128}));
  EXPECT_EQ(play.screen.Foreground(), (Rgb{255, 255, 0}));
}

TEST(TextActionsTest, KeyBoxBeepAndPause) {
  Scene run([](ProjectBuilder& b) { b.Message(1, "Wait"); });
  run.Items("MES 1 ANYKEY BEEP 5 9 PAUSE 65535 MESSAGE 1");
  // An assertion that ends the test, because the next lines read shown[0] and would go out of
  // bounds if no box had been shown.
  ASSERT_EQ(run.play.questions.shown.size(), 1u);
  EXPECT_EQ(run.play.questions.shown[0].kind, "key");
  EXPECT_EQ(run.play.questions.shown[0].title, "FBW");
  EXPECT_EQ(run.play.questions.shown[0].text, "Press a key...");
  // BEEP is given two numbers, 5 and 9, yet counts as a single beep.
  EXPECT_EQ(run.play.screen.BeepCount(), 1);
  // None of them prints, so the open row stays open.
  EXPECT_EQ(run.play.Rows(), (Lines{"WaitWait"}));
  EXPECT_EQ(run.play.TraceLines(), (Lines{"DoMes(1) executed", "AnyKey executed", "DoBeep executed",
                                          "DoPause(65535) executed", "DoMessage(1) executed"}));
}

}  // namespace
}  // namespace fw
