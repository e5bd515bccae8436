/*
 * Runs the conditions of the game tables against a prepared game and checks their verdicts, their
 * trace lines and that they change nothing. ConditionPlay sets up a small house, and its Run
 * passes one parsed item to the dispatcher, where true means failure, the reverse of "Succeed" in
 * the trace. Conditions that depend on game state alone are rows of kCases, each replayed on a
 * fresh game. CHANCE and QUIT have their own tests, since their verdict hangs on a random draw or
 * an answer that must be queued before the item runs. Two tests run whole tables instead, to show
 * what a failed condition stops.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/table_runner.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::AddHouse;
using testing::Items;
using testing::Lines;
using testing::PlayFixture;

// The item and trace texts in kCases spell these numbers out, as in "PRESENT 3", so a changed
// constant needs the texts changed with it.
constexpr Id kLamp = 1;  // in the hall
constexpr Id kBox = 2;   // a container, in the hall
constexpr Id kBall = 3;  // in the kitchen
constexpr Id kCoat = 4;  // worn
// Goes through the same comparisons as a real object: PRESENT 9 fails with the player at 1 but
// succeeds with the player at 65535.
constexpr Id kGone = 9;  // no such object

// The house with four objects and messages "one" and "two", started in the hall.
struct ConditionPlay : PlayFixture {
  ConditionPlay() {
    AddHouse(build);
    GameObject box;
    // The box is built as a whole GameObject because it needs Container set, which the short form
    // used for the other objects is not given here.
    box.Number = kBox;
    box.ShortName = "a box";
    box.StartLoc = 1;
    box.Container = true;
    build.Object(kLamp, "a lamp", 1).Object(std::move(box)).Object(kBall, "a ball", 2);
    // Worn from the start, so WEARING 4 and PRESENT 4 need no placement in their rows.
    build.Object(kCoat, "a coat", LocWorn);
    // The two texts differ so that the printed rows tell which entry of a table got as far as its
    // MESSAGE.
    build.Message(1, "one").Message(2, "two");
  }

  // Runs one item on its own; true when it failed.
  bool Run(std::string_view item_text) {
    const std::vector<MGameCondAct> items = Items(item_text);
    EXPECT_EQ(items.size(), 1u) << item_text;
    // EXPECT_EQ does not stop the function, and ASSERT_EQ cannot be used in one that returns a
    // value, so this return keeps front() off an empty vector.
    if (items.empty()) return false;
    // Goes straight to the dispatcher with no entry or table run around it, so whatever state the
    // caller then finds changed is the handler's doing.
    return ctx().dispatcher.Execute(ctx(), items.front());
  }

  // What a condition may not change: flags, bulbs and where the objects are.
  struct Snapshot {
    std::vector<std::uint16_t> flags;
    std::vector<bool> bulbs;
    std::vector<Id> places;
    // Compares all three vectors by size and content. A new member joins the comparison by itself,
    // but means something only once Take fills it.
    friend bool operator==(const Snapshot&, const Snapshot&) = default;
  };
  Snapshot Take() {
    Snapshot s;
    // Reaches past flag 22, the highest that kCases sets. A row using a flag above 40 would need a
    // higher limit here, or a change to that flag would go unnoticed.
    for (int n = 0; n <= 40; ++n) s.flags.push_back(Flag(n));
    for (int n = 0; n <= 10; ++n) s.bulbs.push_back(ctx().bulbs.Get(n));
    // Runs through kGone, so the numbers 5 to 9, which name no object, are read before and after
    // as well.
    for (Id o = 1; o <= kGone; ++o) s.places.push_back(project.objects.GetObjectLocation(o));
    return s;
  }
};

// Rows fill the fields by position, so a field inserted anywhere but at the end shifts the values
// of every row.
struct ConditionCase {
  std::string item;
  // The high values guard against signed comparison: ATGREATER 5 at 65511 must succeed, while a
  // signed 16-bit reading would make the location -25 and fail.
  Id here = 1;
  // Neighbours are set on purpose: NOUN2 22 with flags 17 and 22 both holding 22 leaves flag 21 at
  // 0, so a handler reading either neighbour would succeed and be caught.
  std::vector<std::pair<Id, Id>> flags;    // flag, value
  // An object is put in the box by using the box's number as its location. That number, 2, is also
  // the kitchen's, so the rows with the ball in the box keep the player at 1.
  std::vector<std::pair<Id, Id>> objects;  // object, location
  std::vector<Id> bulbs_on;
  // Must not be empty, as the test reads the expected verdict from its last line.
  Lines trace;  // the detail line, if any, then the verdict
};

// An object number that names no object reads as location 65535, like any other location.
const std::vector<ConditionCase> kCases = {
    // The player's location, compared unsigned and strictly.
    {"AT 2", 2, {}, {}, {}, {"CheckAt : Succeed"}},
    {"AT 2", 3, {}, {}, {}, {"CheckAt : Fail"}},
    {"AT 65511", 65511, {}, {}, {}, {"CheckAt : Succeed"}},
    {"AT 65511", 1, {}, {}, {}, {"CheckAt : Fail"}},
    {"NOTAT 2", 3, {}, {}, {}, {"CheckNotAt : Succeed"}},
    {"NOTAT 2", 2, {}, {}, {}, {"CheckNotAt : Fail"}},
    {"ATGREATER 5", 6, {}, {}, {}, {"CheckAtGreater : Succeed"}},
    {"ATGREATER 5", 5, {}, {}, {}, {"CheckAtGreater : Fail"}},
    {"ATGREATER 5", 4, {}, {}, {}, {"CheckAtGreater : Fail"}},
    {"ATGREATER 5", 65511, {}, {}, {}, {"CheckAtGreater : Succeed"}},
    {"ATLESS 5", 4, {}, {}, {}, {"CheckAtLess : Succeed"}},
    {"ATLESS 5", 5, {}, {}, {}, {"CheckAtLess : Fail"}},
    {"ATLESS 5", 6, {}, {}, {}, {"CheckAtLess : Fail"}},
    {"ATBETWEEN 3 5", 4, {}, {}, {}, {"CheckAtBetween : Succeed"}},
    {"ATBETWEEN 3 5", 3, {}, {}, {}, {"CheckAtBetween : Fail"}},
    {"ATBETWEEN 3 5", 5, {}, {}, {}, {"CheckAtBetween : Fail"}},
    {"ATBETWEEN 4 5", 4, {}, {}, {}, {"CheckAtBetween : Fail"}},
    {"ATBETWEEN 4 5", 5, {}, {}, {}, {"CheckAtBetween : Fail"}},
    {"ATBETWEEN 5 3", 4, {}, {}, {}, {"CheckAtBetween : Fail"}},

    // Where objects are.
    {"PRESENT 1", 1, {}, {}, {}, {"CheckPresent : Succeed"}},
    {"PRESENT 3", 1, {}, {}, {}, {"CheckPresent : Fail"}},
    {"PRESENT 3", 2, {}, {}, {}, {"CheckPresent : Succeed"}},
    {"PRESENT 1", 3, {}, {{kLamp, LocCarried}}, {}, {"CheckPresent : Succeed"}},
    {"PRESENT 4", 3, {}, {}, {}, {"CheckPresent : Succeed"}},
    {"PRESENT 3", 1, {}, {{kBall, kBox}, {kBox, LocCarried}}, {}, {"CheckPresent : Fail"}},
    {"PRESENT 9", 1, {}, {}, {}, {"CheckPresent : Fail"}},
    {"PRESENT 9", 65535, {}, {}, {}, {"CheckPresent : Succeed"}},
    {"ABSENT 1", 1, {}, {}, {}, {"CheckAbsent : Fail"}},
    {"ABSENT 3", 1, {}, {}, {}, {"CheckAbsent : Succeed"}},
    {"ABSENT 1", 3, {}, {{kLamp, LocCarried}}, {}, {"CheckAbsent : Fail"}},
    {"ABSENT 4", 3, {}, {}, {}, {"CheckAbsent : Fail"}},
    {"ABSENT 3", 1, {}, {{kBall, kBox}, {kBox, LocCarried}}, {}, {"CheckAbsent : Succeed"}},
    {"ABSENT 9", 1, {}, {}, {}, {"CheckAbsent : Succeed"}},
    {"ABSENT 9", 65535, {}, {}, {}, {"CheckAbsent : Fail"}},
    {"WEARING 4", 1, {}, {}, {}, {"CheckWearing : Succeed"}},
    {"WEARING 1", 1, {}, {{kLamp, LocCarried}}, {}, {"CheckWearing : Fail"}},
    {"WEARING 9", 1, {}, {}, {}, {"CheckWearing : Fail"}},
    {"NOTWEARING 4", 1, {}, {}, {}, {"CheckNotWearing : Fail"}},
    {"NOTWEARING 1", 1, {}, {{kLamp, LocCarried}}, {}, {"CheckNotWearing : Succeed"}},
    {"NOTWEARING 9", 1, {}, {}, {}, {"CheckNotWearing : Succeed"}},
    {"CARRYING 1", 1, {}, {{kLamp, LocCarried}}, {}, {"CheckCarrying : Succeed"}},
    {"CARRYING 1", 1, {}, {}, {}, {"CheckCarrying : Fail"}},
    {"CARRYING 4", 1, {}, {}, {}, {"CheckCarrying : Fail"}},
    {"CARRYING 9", 1, {}, {}, {}, {"CheckCarrying : Fail"}},
    {"NOTCARRYING 1", 1, {}, {{kLamp, LocCarried}}, {}, {"CheckNotCarrying : Fail"}},
    {"NOTCARRYING 4", 1, {}, {}, {}, {"CheckNotCarrying : Succeed"}},
    {"NOTCARRYING 9", 1, {}, {}, {}, {"CheckNotCarrying : Succeed"}},
    {"ISAT 1 1", 1, {}, {}, {}, {"*** object 1 is at location 1***", "CheckIsAt : Succeed"}},
    {"ISAT 1 3", 1, {}, {}, {}, {"*** object 1 is at location 1***", "CheckIsAt : Fail"}},
    {"ISAT 3 65511",
     1,
     {},
     {{kBall, LocCarried}},
     {},
     {"*** object 3 is at location 65511***", "CheckIsAt : Succeed"}},
    {"ISAT 9 65535",
     1,
     {},
     {},
     {},
     {"*** object 9 is at location 65535***", "CheckIsAt : Succeed"}},
    {"ISAT 9 1", 1, {}, {}, {}, {"*** object 9 is at location 65535***", "CheckIsAt : Fail"}},
    {"ISNOTAT 1 1", 1, {}, {}, {}, {"*** object 1 is at location 1***", "CheckIsNotAt : Fail"}},
    {"ISNOTAT 1 3", 1, {}, {}, {}, {"*** object 1 is at location 1***", "CheckIsNotAt : Succeed"}},
    {"ISNOTAT 9 65535",
     1,
     {},
     {},
     {},
     {"*** object 9 is at location 65535***", "CheckIsNotAt : Fail"}},
    {"ISNOTAT 9 1",
     1,
     {},
     {},
     {},
     {"*** object 9 is at location 65535***", "CheckIsNotAt : Succeed"}},

    // Flags and bulbs; the neighbours set in the failing cases catch a check reading the wrong one.
    {"ZERO 7", 1, {}, {}, {}, {"CheckZero : Succeed"}},
    {"ZERO 7", 1, {{7, 1}}, {}, {}, {"CheckZero : Fail"}},
    {"ZERO 0", 1, {{0, 5}}, {}, {}, {"CheckZero : Fail"}},
    {"NOTZERO 7", 1, {{7, 65535}}, {}, {}, {"CheckNotZero : Succeed"}},
    {"NOTZERO 7", 1, {{6, 1}, {8, 1}}, {}, {}, {"CheckNotZero : Fail"}},
    {"ON 3", 1, {}, {}, {3}, {"CheckOn : Succeed"}},
    {"ON 3", 1, {}, {}, {2, 4}, {"CheckOn : Fail"}},
    {"OFF 3", 1, {}, {}, {2, 4}, {"CheckOff : Succeed"}},
    {"OFF 3", 1, {}, {}, {3}, {"CheckOff : Fail"}},

    // The words of the phrase.
    {"ADJECT1 2", 1, {{18, 2}}, {}, {}, {"CheckAdject1 : Succeed"}},
    {"ADJECT1 2", 1, {{17, 2}, {22, 2}}, {}, {}, {"CheckAdject1 : Fail"}},
    {"ADVERB 1", 1, {{19, 1}}, {}, {}, {"CheckAdverb : Succeed"}},
    {"ADVERB 1", 1, {{18, 1}, {20, 1}}, {}, {}, {"CheckAdverb : Fail"}},
    {"PREPOSITION 1", 1, {{20, 1}}, {}, {}, {"CheckPreposition : Succeed"}},
    {"PREPOSITION 1", 1, {{19, 1}, {21, 1}}, {}, {}, {"CheckPreposition : Fail"}},
    {"NOUN2 0", 1, {{17, 20}}, {}, {}, {"CheckNoun2 : Succeed"}},
    {"NOUN2 22", 1, {{21, 22}}, {}, {}, {"CheckNoun2 : Succeed"}},
    {"NOUN2 22", 1, {{17, 22}, {22, 22}}, {}, {}, {"CheckNoun2 : Fail"}},
    {"ADJECT2 3", 1, {{22, 3}}, {}, {}, {"CheckAdject2 : Succeed"}},
    {"ADJECT2 3", 1, {{18, 3}, {21, 3}}, {}, {}, {"CheckAdject2 : Fail"}},

    // A flag against a number.
    {"EQ 7 3", 1, {}, {}, {}, {"***Flag 7 equals 0***", "CheckEq : Fail"}},
    {"EQ 7 3", 1, {{7, 3}}, {}, {}, {"***Flag 7 equals 3***", "CheckEq : Succeed"}},
    {"EQ 7 65535", 1, {{7, 65535}}, {}, {}, {"***Flag 7 equals 65535***", "CheckEq : Succeed"}},
    {"NOTEQ 7 3", 1, {}, {}, {}, {"***Flag 7 equals 0***", "CheckNotEq : Succeed"}},
    {"NOTEQ 7 3", 1, {{7, 3}}, {}, {}, {"***Flag 7 equals 3***", "CheckNotEq : Fail"}},
    {"GREATER 7 0", 1, {{7, 1}}, {}, {}, {"CheckGreater : Succeed"}},
    {"GREATER 7 0", 1, {}, {}, {}, {"CheckGreater : Fail"}},
    {"GREATER 7 5", 1, {{7, 5}}, {}, {}, {"CheckGreater : Fail"}},
    {"GREATER 7 5", 1, {{7, 6}}, {}, {}, {"CheckGreater : Succeed"}},
    {"GREATER 7 1", 1, {{7, 65535}}, {}, {}, {"CheckGreater : Succeed"}},
    {"LESSTHAN 7 0", 1, {}, {}, {}, {"CheckLessThan : Fail"}},
    {"LESSTHAN 7 5", 1, {{7, 4}}, {}, {}, {"CheckLessThan : Succeed"}},
    {"LESSTHAN 7 5", 1, {{7, 5}}, {}, {}, {"CheckLessThan : Fail"}},
    {"LESSTHAN 7 65535", 1, {{7, 65534}}, {}, {}, {"CheckLessThan : Succeed"}},

    // A flag against a flag, in the order written.
    {"SAME 7 8",
     1,
     {{7, 3}, {8, 3}},
     {},
     {},
     {"*** Flag 7 = 3, Flag 8 = 3***", "CheckSame : Succeed"}},
    {"SAME 7 8",
     1,
     {{7, 3}, {8, 4}},
     {},
     {},
     {"*** Flag 7 = 3, Flag 8 = 4***", "CheckSame : Fail"}},
    {"SAME 7 7", 1, {{7, 9}}, {}, {}, {"*** Flag 7 = 9, Flag 7 = 9***", "CheckSame : Succeed"}},
    {"NOTSAME 7 8",
     1,
     {{7, 3}, {8, 4}},
     {},
     {},
     {"*** Flag 7 = 3, Flag 8 = 4***", "CheckNotSame : Succeed"}},
    {"NOTSAME 7 8",
     1,
     {{7, 3}, {8, 3}},
     {},
     {},
     {"*** Flag 7 = 3, Flag 8 = 3***", "CheckNotSame : Fail"}},
    {"LESS 7 8", 1, {{7, 3}, {8, 4}}, {}, {}, {"CheckLess : Succeed"}},
    {"LESS 7 8", 1, {{7, 4}, {8, 3}}, {}, {}, {"CheckLess : Fail"}},
    {"LESS 7 8", 1, {{7, 4}, {8, 4}}, {}, {}, {"CheckLess : Fail"}},
    {"LESS 7 8", 1, {{7, 1}, {8, 65535}}, {}, {}, {"CheckLess : Succeed"}},
    {"MORE 8 7", 1, {{7, 3}, {8, 4}}, {}, {}, {"CheckMore : Succeed"}},
    {"MORE 7 8", 1, {{7, 3}, {8, 4}}, {}, {}, {"CheckMore : Fail"}},
    {"MORE 8 7", 1, {{7, 4}, {8, 4}}, {}, {}, {"CheckMore : Fail"}},
};

bool EndsWith(const std::string& text, std::string_view tail) {
  // The size test has to come first: for a text shorter than the tail the unsigned subtraction
  // would wrap and compare would throw. With "CheckAt : Fail" and " : Fail" it compares from 14 -
  // 7 = 7.
  return text.size() >= tail.size() &&
         text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

TEST(ConditionsTest, EachConditionTestsItsStateAndTracesItsVerdict) {
  for (const ConditionCase& c : kCases) {
    SCOPED_TRACE(c.item + " at " + std::to_string(c.here));
    ConditionPlay play;
    play.StartGame();
    // The player's location is itself a flag, so setting it moves the player without running any
    // table, and to numbers such as 65511 too.
    play.ctx().SetFlag(kFlagLocation, c.here);
    // Applied after the location, so a row that listed kFlagLocation here would override its own
    // "here" value.
    for (const auto& [flag, value] : c.flags) play.ctx().SetFlag(flag, value);
    for (const auto& [object, place] : c.objects)
      play.project.objects.SetObjectLocation(object, place);
    for (Id bulb : c.bulbs_on) play.ctx().bulbs.TurnOn(bulb);
    // Drops what the start and the setup may have traced, leaving only the condition's own lines
    // to compare.
    play.ClearTrace();
    // Taken after the whole setup, so a difference later can only come from running the item.
    const auto before = play.Take();

    const bool failed = play.Run(c.item);

    EXPECT_EQ(play.TraceLines(), c.trace);
    // The verdict is not stored twice: for "AT 2" at 3 the trace ends in "CheckAt : Fail", so Run
    // must return true. This also ties the returned value to the traced one.
    EXPECT_EQ(failed, EndsWith(c.trace.back(), " : Fail"));
    EXPECT_EQ(play.Take(), before);
    EXPECT_EQ(play.Rows(), Lines{});
    // Even a failed condition leaves Done unset; stopping the entry follows from the returned
    // value alone.
    EXPECT_FALSE(play.ctx().state.Done);
    EXPECT_FALSE(play.ctx().state.NewText);
  }
}

TEST(ConditionsTest, EveryConditionCodeHasAHandler) {
  ConditionPlay play;
  // kCases covers 30 conditions, and CHANCE and QUIT bring them to 32, as many as the codes tried
  // here.
  for (int code = 1; code <= 32; ++code) EXPECT_TRUE(play.ctx().dispatcher.Has(code)) << code;
}

struct ChanceCase {
  std::string item;
  // The queued draw, from 0 to 99. A draw equal to the number still succeeds, so CHANCE 50 passes
  // on 0 to 50, which is 51 draws in 100, and CHANCE 0 passes on a draw of 0.
  std::uint32_t drawn;
  bool succeeds;
};

TEST(ConditionsTest, ChanceDrawsOnceBelowAHundredAndSucceedsUpToItsNumber) {
  // The rows sit on both sides of each limit. CHANCE 98 is the highest that can still fail, on 99;
  // from CHANCE 99 up no draw is large enough.
  const ChanceCase cases[] = {
      {"CHANCE 50", 50, true},    {"CHANCE 50", 51, false}, {"CHANCE 0", 0, true},
      {"CHANCE 0", 1, false},     {"CHANCE 98", 99, false}, {"CHANCE 99", 99, true},
      {"CHANCE 65535", 99, true},
  };
  for (const ChanceCase& c : cases) {
    SCOPED_TRACE(c.item + " drawing " + std::to_string(c.drawn));
    ConditionPlay play;
    play.StartGame();
    play.random.Queue(c.drawn);
    play.ClearTrace();
    EXPECT_EQ(play.Run(c.item), !c.succeeds);
    // One bound means one draw, also for CHANCE 65535, whose outcome is certain without it.
    EXPECT_EQ(play.random.bounds, std::vector<std::uint32_t>{100});
    EXPECT_EQ(play.TraceLines(),
              Lines{c.succeeds ? "CheckChance : Succeed" : "CheckChance : Fail"});
  }
}

TEST(ConditionsTest, EveryChanceTestDrawsAfresh) {
  ConditionPlay play;
  // The first CHANCE passes on 10 and the second fails on 60, so MESSAGE 1 is not reached. If the
  // second reused the first draw, it would pass and "one" would be printed.
  play.build.Entry(2, "*", "*", "CHANCE 50 CHANCE 50 MESSAGE 1");
  play.StartGame();
  play.random.Queue(10);
  play.random.Queue(60);
  ProcessActionTables(play.ctx(), 2, false);
  // The extra parentheses are needed because the preprocessor would split the macro's arguments at
  // the comma inside the braces.
  EXPECT_EQ(play.random.bounds, (std::vector<std::uint32_t>{100, 100}));
  EXPECT_EQ(play.Rows(), Lines{});
}

struct QuitCase {
  std::optional<std::string> message_10;  // nullopt: the default text; "" : no message 10
  bool yes;
  std::string asked;
};

TEST(ConditionsTest, QuitAsksWithInternalMessageTenAndSucceedsOnYes) {
  const QuitCase cases[] = {
      {std::nullopt, true, "Do you really want to quit?"},
      {std::nullopt, false, "Do you really want to quit?"},
      {"Leave the caves?", true, "Leave the caves?"},
      {"", false, "Error.  Message 10 not found."},
  };
  for (const QuitCase& c : cases) {
    SCOPED_TRACE(c.asked + (c.yes ? " yes" : " no"));
    ConditionPlay play;
    // The optional is tested before its text is read, as reading through nullopt is undefined.
    // Clear drops all internal messages, and a nullopt case skips both lines and so keeps the
    // default text.
    if (c.message_10 && c.message_10->empty()) play.project.int_messages.Clear();
    if (c.message_10 && !c.message_10->empty()) play.build.IntMessage(10, *c.message_10);
    play.StartGame();
    // Queued before the item runs, because QUIT asks its question while it executes.
    play.questions.AnswerNext(c.yes);
    play.ClearTrace();
    EXPECT_EQ(play.Run("QUIT"), !c.yes);
    // An ASSERT, since the lines below index shown[0]. On failure it leaves the whole test, so the
    // remaining cases are not run.
    ASSERT_EQ(play.questions.shown.size(), 1u);
    EXPECT_EQ(play.questions.shown[0].kind, "yesno");
    EXPECT_EQ(play.questions.shown[0].title, "QUIT");
    EXPECT_EQ(play.questions.shown[0].text, c.asked);
    EXPECT_EQ(play.TraceLines(), Lines{c.yes ? "CheckQuit : Succeed" : "CheckQuit : Fail"});
  }
}

// QUIT ends nothing by itself: No stops only its own entry, Yes lets the entry go on, and in
// either case the table's later entries still run.
TEST(ConditionsTest, QuitAnsweredNoStopsOnlyItsEntry) {
  for (const bool yes : {false, true}) {
    SCOPED_TRACE(yes ? "yes" : "no");
    ConditionPlay play;
    // MESSAGE 1 shows whether the entry went on after QUIT, and MESSAGE 2 whether the table went
    // on after that entry.
    play.build.Entry(2, "*", "*", "QUIT MESSAGE 1").Entry(2, "*", "*", "MESSAGE 2");
    play.StartGame();
    play.questions.AnswerNext(yes);
    ProcessActionTables(play.ctx(), 2, false);
    EXPECT_EQ(play.Rows(), yes ? (Lines{"one", "two"}) : (Lines{"two"}));
    EXPECT_FALSE(play.ctx().state.EndGame);
  }
}

}  // namespace
}  // namespace fw
