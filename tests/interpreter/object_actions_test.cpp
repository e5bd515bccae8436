/*
 * Checks object actions by running them as one table entry and comparing the state before and
 * after. A Case is data: the items, the words of the phrase, where objects lie, and the rows,
 * trace, moves, flag changes and outcome to expect. Check builds a fresh game for it, lets Prepare
 * set the starting state, takes a snapshot, lays the expected changes over it, runs the entry and
 * compares a second snapshot. A marker item at the end of the entry shows whether the action let
 * it go on. The last test types a line instead, through parser and tables.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "interpreter/game_start.h"
#include "interpreter/table_runner.h"
#include "play_fixture.h"

namespace fw {
namespace {

using testing::Items;
using testing::Lines;
using testing::PlayFixture;

// Objects and locations share one range of numbers: 1 is both the hall and the lamp, and 3 is both
// a location and the box. An object's location therefore reads as "in this room" or "inside this
// object" depending on which action looks at it, and the cases below use both readings.
constexpr Id kHere = 1;       // the hall, where the game starts
// 2 is also the cloak's number, so objects left in the kitchen could be taken for the cloak's
// contents. The cloak is no container, which keeps them out of the WEIGHT cases: made one, it
// would add the tin lamp's 1 to the 8 expected while it is worn.
constexpr Id kElsewhere = 2;  // the kitchen

// Words as flags 17, 18, 21 and 22 hold them.
constexpr Id kLampNoun = 20;
constexpr Id kBoxNoun = 21;
constexpr Id kBallNoun = 22;
constexpr Id kCloakNoun = 23;
constexpr Id kBagNoun = 24;
constexpr Id kCoinsNoun = 25;
constexpr Id kNobodysNoun = 30;  // no object has it
constexpr Id kRed = 2;
constexpr Id kBrass = 3;
constexpr Id kTin = 4;

// The objects; each starts in the kitchen unless a case puts it elsewhere.
constexpr Id kLamp = 1;     // a brass lamp, weight 3
constexpr Id kCloak = 2;    // wearable, weight 1
constexpr Id kBox = 3;      // container, weight 2
constexpr Id kBall = 4;     // weight 1
constexpr Id kBag = 5;      // container, weight 1
constexpr Id kCoins = 6;    // weight 5
// Must keep a higher number than kLamp: a phrase with no adjective finds the lower one, and an
// AUTOG case depends on that.
constexpr Id kTinLamp = 7;  // a second LAMP, weight 1
constexpr Id kGone = 99;    // no object has this number

// An item that no object action uses (WHATO has no effect in play), made to show that the entry
// went on past the item before.
constexpr std::string_view kMarkerName = "WHATO";
const int kMarkerCode = FindCondAct(kMarkerName);
// Compared with the last trace line to learn whether the marker was reached, so it must differ
// from what the actions themselves write.
constexpr const char* kMarkerLine = "(next item ran)";

GameObject Thing(Id number, std::string name, Id noun, Id adjective, Id weight) {
  GameObject o = testing::MakeObject(number, std::move(name), kElsewhere, noun, adjective);
  o.Weight = weight;
  o.Description = "Nothing special.";
  return o;
}

// The seven objects weigh 14 in all, far below the default limit of 100 in a Case, so weight
// matters where a case lowers the limit. The lamp's description holds a line break to show that
// EXAMINE splits it into rows.
void AddWorld(testing::ProjectBuilder& b) {
  testing::AddHouse(b);
  GameObject lamp = Thing(kLamp, "a brass lamp", kLampNoun, kBrass, 3);
  lamp.Description = "A lamp of polished brass.\r\nIt is unlit.";
  GameObject cloak = Thing(kCloak, "an old cloak", kCloakNoun, 0, 1);
  cloak.Wearable = true;
  GameObject box = Thing(kBox, "a wooden box", kBoxNoun, 0, 2);
  box.Container = true;
  GameObject bag = Thing(kBag, "a leather bag", kBagNoun, 0, 1);
  bag.Container = true;
  b.Object(lamp).Object(cloak).Object(box).Object(Thing(kBall, "a red ball", kBallNoun, kRed, 1));
  b.Object(bag).Object(Thing(kCoins, "some gold coins", kCoinsNoun, 0, 5));
  b.Object(Thing(kTinLamp, "a tin lamp", kLampNoun, kTin, 1));
}

// 0 means that the phrase has no such word. Messages take their names from these words and not
// from the object numbers in the items: GET 4 with the LAMP phrase says that the brass lamp is
// picked up.
struct Phrase {
  Id noun1 = 0;
  Id adjective1 = 0;
  Id noun2 = 0;
  Id adjective2 = 0;
};

enum class Outcome {
  kGoesOn,            // the entry went on with its next item
  kFails,             // the entry stopped; the table goes on
  kFailsDoneNewText,  // the entry and the table stopped, and the rest of the input is discarded
};

using Places = std::vector<std::pair<Id, Id>>;  // object, location
using Values = std::vector<std::pair<Id, Id>>;  // flag, value

// What a case leaves out is still checked: an empty moved or changed means that nothing moved or
// changed, and the default outcome is that the entry goes on. The default limits lie above what
// the seven objects can reach. The cases use designated initializers, which C++ accepts only in
// the order of these members, so reordering them here breaks the cases.
struct Case {
  const char* name = "";
  const char* items = "";
  Phrase phrase = {};
  Places at = {};     // before; flags 2 and 3 count what is then carried and worn
  Values flags = {};  // before, set after the counters
  Id max_objects = 10;
  Id max_weight = 100;
  Lines rows = {};
  Lines trace = {};
  Places moved = {};    // every object whose location changes
  Values changed = {};  // every flag that changes
  Outcome outcome = Outcome::kGoesOn;
};

// Snapshots hold flags 0 to 299. A write to a higher flag would go unnoticed, and an expected
// change listed above this range would fail, so raise the number before a case uses such a flag.
constexpr std::int64_t kFlagsWatched = 300;

struct Snapshot {
  std::map<Id, Id> locations;
  std::map<Id, Id> flags;
};

Snapshot Take(const PlayContext& ctx) {
  Snapshot s;
  for (const GameObject& o : ctx.project.objects.All()) s.locations[o.Number] = o.Location;
  for (std::int64_t f = 0; f < kFlagsWatched; ++f) s.flags[static_cast<Id>(f)] = ctx.Flag(f);
  return s;
}

void Prepare(PlayContext& ctx, const Case& c) {
  // StartGame comes first because it puts the objects at their starting places and sets up the
  // flags; anything set before it would be lost. Its counts of what is carried and worn are older
  // than the placements below, which is why both are taken again.
  StartGame(ctx);
  for (const auto& [object, location] : c.at)
    ctx.project.objects.SetObjectLocation(object, location);
  int carried = 0;
  int worn = 0;
  for (const GameObject& o : ctx.project.objects.All()) {
    carried += o.Location == LocCarried ? 1 : 0;
    worn += o.Location == LocWorn ? 1 : 0;
  }
  ctx.SetFlag(kFlagCarried, carried);
  ctx.SetFlag(kFlagWorn, worn);
  ctx.SetFlag(kFlagNoun1, c.phrase.noun1);
  ctx.SetFlag(kFlagAdjective1, c.phrase.adjective1);
  ctx.SetFlag(kFlagNoun2, c.phrase.noun2);
  ctx.SetFlag(kFlagAdjective2, c.phrase.adjective2);
  // Set last so that a case can override a counter: the DROP case that wraps has a carried lamp,
  // counted as 1, then sets flag 2 to 0 so that the drop takes it to 65535.
  for (const auto& [flag, value] : c.flags) ctx.SetFlag(flag, value);
}

Outcome OutcomeOf(const PlayContext& ctx, const Lines& trace) {
  // The marker is looked for first: an entry that reached it went on, and Done and NewText are not
  // examined. Otherwise the two must be both set or both clear. One without the other is reported
  // as a failure, and the result is then kFails.
  if (!trace.empty() && trace.back() == kMarkerLine) return Outcome::kGoesOn;
  if (ctx.state.Done && ctx.state.NewText) return Outcome::kFailsDoneNewText;
  EXPECT_FALSE(ctx.state.Done || ctx.state.NewText) << "an action set Done without NewText";
  return Outcome::kFails;
}

// Runs the case's items as one entry of a table run with matching, followed by the marker item.
void Check(const Case& c, void (*build)(testing::ProjectBuilder&) = AddWorld) {
  // Adds the case's name to failure messages, which otherwise point at the same lines of this
  // function for each case.
  SCOPED_TRACE(c.name);
  // 200 columns keep the longest message on one row and 100 rows hold all that a case prints, so
  // Rows can be compared with whole messages.
  PlayFixture play(200, 100);
  build(play.build);
  play.build.Limits(c.max_objects, c.max_weight);
  // Gives the marker item an action in this one game. It has to be registered before ExecuteEntry
  // runs, and it writes a trace line because that is how OutcomeOf learns that the item was
  // reached.
  play.game().GetDispatcher().AddAction(kMarkerName, [](PlayContext& ctx, Id, Id) {
    ctx.trace(kMarkerLine);
    return true;
  });
  PlayContext& ctx = play.ctx();
  Prepare(ctx, c);
  // Taken after Prepare, so expected begins as the exact starting state. The case's changes are
  // laid over it, and an object or watched flag that the case does not name must come out as it
  // went in.
  Snapshot expected = Take(ctx);
  for (const auto& [object, location] : c.moved) expected.locations[object] = location;
  for (const auto& [flag, value] : c.changed) expected.flags[flag] = value;
  play.ClearTrace();

  MGameTableEntry entry;
  entry.TableEntry = Items(c.items);
  entry.TableEntry.push_back(MGameCondAct{kMarkerCode, 0, 0});
  ExecuteEntry(ctx, entry, true);

  Lines trace = play.TraceLines();
  // OutcomeOf needs the marker line in last place, so it is asked before that line is taken off;
  // c.trace does not list it.
  EXPECT_EQ(OutcomeOf(ctx, trace), c.outcome);
  if (!trace.empty() && trace.back() == kMarkerLine) trace.pop_back();
  EXPECT_EQ(play.Rows(), c.rows);
  EXPECT_EQ(trace, c.trace);
  const Snapshot after = Take(ctx);
  EXPECT_EQ(after.locations, expected.locations);
  EXPECT_EQ(after.flags, expected.flags);
}

constexpr Phrase kTheLamp{kLampNoun};
constexpr Phrase kTheCloak{kCloakNoun};
constexpr Phrase kLampAndBox{kLampNoun, 0, kBoxNoun};
constexpr Phrase kLampAndBall{kLampNoun, 0, kBallNoun};
constexpr Phrase kCloakAndBox{kCloakNoun, 0, kBoxNoun};
constexpr Outcome kStops = Outcome::kFailsDoneNewText;

// Two refusals show the order of GET's tests. A carried lamp is answered with "already have" even
// at a limit of 0 objects, so holding is tested before the hands. At limits of 0 objects and
// weight 2, the lamp of weight 3 is too heavy, so weight is tested before the hands too.
TEST(ObjectActionsTest, Get) {
  // The weight test adds flag 28 to the object's weight and refuses above the limit: 0 + 3 passes
  // a limit of 3, 1 + 3 does not. The hands test uses the carried count: 1 held of 2 leaves room,
  // 0 of 0 does not. GET raises flag 2 but leaves flag 28 as it was, so an entry that relies on
  // flag 28 has to bring it up to date, as WEIGHT 28 does.
  const Case cases[] = {
      {.name = "takes an object lying here; the weight limit is inclusive",
       .items = "GET 1",
       .phrase = kTheLamp,
       .at = {{kLamp, kHere}},
       .max_weight = 3,
       .rows = {"You pick up the brass lamp"},
       .trace = {"DoGet(1) succeeded"},
       .moved = {{kLamp, LocCarried}},
       .changed = {{kFlagCarried, 1}}},
      {.name = "one unit over the limit with flag 28",
       .items = "GET 1",
       .phrase = kTheLamp,
       .at = {{kLamp, kHere}},
       .flags = {{kFlagCarriedWeight, 1}},
       .max_weight = 3,
       .rows = {"You can't pick up the brass lamp.  It's too heavy"},
       .trace = {"DoGet(1) failed"},
       .outcome = kStops},
      {.name = "no hands free",
       .items = "GET 1",
       .phrase = kTheLamp,
       .at = {{kLamp, kHere}},
       .max_objects = 0,
       .rows = {"You can't pick up the brass lamp.  Your hands are full"},
       .trace = {"DoGet(1) failed"},
       .outcome = kStops},
      {.name = "the last hand free",
       .items = "GET 1",
       .phrase = kTheLamp,
       .at = {{kLamp, kHere}, {kBall, LocCarried}},
       .max_objects = 2,
       .rows = {"You pick up the brass lamp"},
       .trace = {"DoGet(1) succeeded"},
       .moved = {{kLamp, LocCarried}},
       .changed = {{kFlagCarried, 2}}},
      {.name = "too heavy is told before hands full",
       .items = "GET 1",
       .phrase = kTheLamp,
       .at = {{kLamp, kHere}},
       .max_objects = 0,
       .max_weight = 2,
       .rows = {"You can't pick up the brass lamp.  It's too heavy"},
       .trace = {"DoGet(1) failed"},
       .outcome = kStops},
      {.name = "worn: already have it, not 'isn't here'",
       .items = "GET 2",
       .phrase = kTheCloak,
       .at = {{kCloak, LocWorn}},
       .rows = {"You already have the old cloak"},
       .trace = {"DoGet(2) failed"},
       .outcome = kStops},
      {.name = "carried",
       .items = "GET 1",
       .phrase = kTheLamp,
       .at = {{kLamp, LocCarried}},
       .max_objects = 0,
       .rows = {"You already have the brass lamp"},
       .trace = {"DoGet(1) failed"},
       .outcome = kStops},
      {.name = "elsewhere",
       .items = "GET 1",
       .phrase = kTheLamp,
       .rows = {"There isn't one of those here"},
       .trace = {"DoGet(1) failed"},
       .outcome = kStops},
      {.name = "inside a container lying here",
       .items = "GET 1",
       .phrase = kTheLamp,
       .at = {{kBox, kHere}, {kLamp, kBox}},
       .rows = {"There isn't one of those here"},
       .trace = {"DoGet(1) failed"},
       .outcome = kStops},
      {.name = "the message names the phrase's object, not the one taken",
       .items = "GET 4",
       .phrase = kTheLamp,
       .at = {{kBall, kHere}},
       .rows = {"You pick up the brass lamp"},
       .trace = {"DoGet(4) succeeded"},
       .moved = {{kBall, LocCarried}},
       .changed = {{kFlagCarried, 1}}},
  };
  // Check makes a new game for each case, so their order does not matter and one case leaves
  // nothing for the next.
  for (const Case& c : cases) Check(c);
}

// DROP lowers flag 2, WEAR moves one from flag 2 to flag 3 and REMOVE moves it back, so REMOVE
// needs a free hand: with the lamp carried and a limit of 1, the cloak stays worn. In the last
// case flag 2 goes 2, 1, 2 and flag 3 goes 0, 1, 0, so no change is listed.
TEST(ObjectActionsTest, DropWearRemove) {
  // The order of refusals shows in cases that break two rules. A lamp on the floor is neither held
  // nor wearable, and WEAR answers that the player doesn't have it. A worn lamp that is not
  // wearable, at a limit of 0 objects, gets REMOVE's answer about taking it off, not the one about
  // full hands.
  const Case cases[] = {
      {.name = "DROP a carried object",
       .items = "DROP 1",
       .phrase = kTheLamp,
       .at = {{kLamp, LocCarried}},
       .rows = {"You drop the brass lamp"},
       .trace = {"DoDrop(1) succeeded"},
       .moved = {{kLamp, kHere}},
       .changed = {{kFlagCarried, 0}}},
      {.name = "DROP with the counter already at 0 wraps it",
       .items = "DROP 1",
       .phrase = kTheLamp,
       .at = {{kLamp, LocCarried}},
       .flags = {{kFlagCarried, 0}},
       .rows = {"You drop the brass lamp"},
       .trace = {"DoDrop(1) succeeded"},
       .moved = {{kLamp, kHere}},
       .changed = {{kFlagCarried, 65535}}},
      {.name = "DROP a worn object",
       .items = "DROP 2",
       .phrase = kTheCloak,
       .at = {{kCloak, LocWorn}},
       .rows = {"You can't drop the old cloak.  You're wearing it"},
       .trace = {"DoDrop(2) failed"},
       .outcome = kStops},
      {.name = "DROP an object lying here",
       .items = "DROP 1",
       .phrase = kTheLamp,
       .at = {{kLamp, kHere}},
       .rows = {"You don't have the brass lamp"},
       .trace = {"DoDrop(1) failed"},
       .outcome = kStops},
      {.name = "DROP an object elsewhere",
       .items = "DROP 1",
       .phrase = kTheLamp,
       .rows = {"You don't have one of those"},
       .trace = {"DoDrop(1) failed"},
       .outcome = kStops},

      {.name = "WEAR a carried wearable",
       .items = "WEAR 2",
       .phrase = kTheCloak,
       .at = {{kCloak, LocCarried}},
       .rows = {"You put on the old cloak"},
       .trace = {"DoWear(2) succeeded"},
       .moved = {{kCloak, LocWorn}},
       .changed = {{kFlagCarried, 0}, {kFlagWorn, 1}}},
      {.name = "WEAR what lies here, wearable or not",
       .items = "WEAR 1",
       .phrase = kTheLamp,
       .at = {{kLamp, kHere}},
       .rows = {"You don't have the brass lamp"},
       .trace = {"DoWear(1) failed"},
       .outcome = kStops},
      {.name = "WEAR what is worn",
       .items = "WEAR 2",
       .phrase = kTheCloak,
       .at = {{kCloak, LocWorn}},
       .rows = {"You are already wearing the old cloak"},
       .trace = {"DoWear(2) failed"},
       .outcome = kStops},
      {.name = "WEAR what is elsewhere",
       .items = "WEAR 2",
       .phrase = kTheCloak,
       .rows = {"You don't have one of those"},
       .trace = {"DoWear(2) failed"},
       .outcome = kStops},
      {.name = "WEAR a carried object that is not wearable",
       .items = "WEAR 1",
       .phrase = kTheLamp,
       .at = {{kLamp, LocCarried}},
       .rows = {"You can't wear the brass lamp"},
       .trace = {"DoWear(1) failed"},
       .outcome = kStops},

      {.name = "REMOVE a worn wearable",
       .items = "REMOVE 2",
       .phrase = kTheCloak,
       .at = {{kCloak, LocWorn}},
       .rows = {"You take off the old cloak"},
       .trace = {"DoRemove(2) succeeded"},
       .moved = {{kCloak, LocCarried}},
       .changed = {{kFlagCarried, 1}, {kFlagWorn, 0}}},
      {.name = "REMOVE with the hands full leaves it worn",
       .items = "REMOVE 2",
       .phrase = kTheCloak,
       .at = {{kCloak, LocWorn}, {kLamp, LocCarried}},
       .max_objects = 1,
       .rows = {"You can't take off the old cloak.  Your hands are full"},
       .trace = {"DoRemove(2) failed"},
       .outcome = kStops},
      {.name = "REMOVE what is carried",
       .items = "REMOVE 2",
       .phrase = kTheCloak,
       .at = {{kCloak, LocCarried}},
       .rows = {"You're not wearing the old cloak"},
       .trace = {"DoRemove(2) failed"},
       .outcome = kStops},
      {.name = "REMOVE what lies here",
       .items = "REMOVE 2",
       .phrase = kTheCloak,
       .at = {{kCloak, kHere}},
       .rows = {"You're not wearing the old cloak"},
       .trace = {"DoRemove(2) failed"},
       .outcome = kStops},
      {.name = "REMOVE what is elsewhere",
       .items = "REMOVE 2",
       .phrase = kTheCloak,
       .rows = {"You're not wearing one of those"},
       .trace = {"DoRemove(2) failed"},
       .outcome = kStops},
      {.name = "REMOVE a worn object that is not wearable",
       .items = "REMOVE 1",
       .phrase = kTheLamp,
       .at = {{kLamp, LocWorn}},
       .max_objects = 0,
       .rows = {"You can't take the brass lamp off"},
       .trace = {"DoRemove(1) failed"},
       .outcome = kStops},

      {.name = "WEAR then REMOVE returns both counters",
       .items = "WEAR 2 REMOVE 2",
       .phrase = kTheCloak,
       .at = {{kCloak, LocCarried}, {kLamp, LocCarried}},
       .rows = {"You put on the old cloak", "You take off the old cloak"},
       .trace = {"DoWear(2) succeeded", "DoRemove(2) succeeded"}},
  };
  for (const Case& c : cases) Check(c);
}

// These cases print no rows; what differs is how the actions treat the counters. DESTROY and
// CREATE lower flag 2 for a carried object, while DESTROY leaves flag 3 for a worn one. SWAP
// touches neither: it exchanges two locations, so as many objects are carried and worn as before.
// DROPALL puts the two worn objects here and leaves flag 3 at 2, with the carried lamp still in
// the hands.
TEST(ObjectActionsTest, CreateDestroySwapPlaceDropAll) {
  // 65511 is the location for carried and 65510 the one for worn. PLACE lowers the counter of the
  // place an object leaves but raises none, so after PLACE 2 65511 the cloak is in the hands while
  // flag 2 stays 0. A carried object placed into the hands again has not left them, and flag 2
  // keeps its 1.
  const Case cases[] = {
      {.name = "DESTROY a carried object lowers flag 2",
       .items = "DESTROY 1",
       .at = {{kLamp, LocCarried}},
       .trace = {"DoDestroy(1) executed"},
       .moved = {{kLamp, LocNotCreated}},
       .changed = {{kFlagCarried, 0}}},
      {.name = "DESTROY a worn object leaves flag 3",
       .items = "DESTROY 2",
       .at = {{kCloak, LocWorn}},
       .trace = {"DoDestroy(2) executed"},
       .moved = {{kCloak, LocNotCreated}}},
      {.name = "CREATE a destroyed object brings it here",
       .items = "CREATE 1",
       .at = {{kLamp, LocNotCreated}},
       .trace = {"DoCreate(1) executed"},
       .moved = {{kLamp, kHere}}},
      {.name = "CREATE a carried object drops it here",
       .items = "CREATE 1",
       .at = {{kLamp, LocCarried}},
       .trace = {"DoCreate(1) executed"},
       .moved = {{kLamp, kHere}},
       .changed = {{kFlagCarried, 0}}},

      {.name = "SWAP a carried and a worn object leaves the counters",
       .items = "SWAP 1 2",
       .at = {{kLamp, LocCarried}, {kCloak, LocWorn}},
       .trace = {"DoSwap(1,2) executed"},
       .moved = {{kLamp, LocWorn}, {kCloak, LocCarried}}},
      {.name = "SWAP with one lying here",
       .items = "SWAP 1 4",
       .at = {{kLamp, LocCarried}, {kBall, kHere}},
       .trace = {"DoSwap(1,4) executed"},
       .moved = {{kLamp, kHere}, {kBall, LocCarried}}},

      {.name = "PLACE a carried object elsewhere",
       .items = "PLACE 1 3",
       .at = {{kLamp, LocCarried}},
       .trace = {"DoPlace(1,3) executed"},
       .moved = {{kLamp, 3}},
       .changed = {{kFlagCarried, 0}}},
      {.name = "PLACE a worn object into the hands lowers only flag 3",
       .items = "PLACE 2 65511",
       .at = {{kCloak, LocWorn}},
       .trace = {"DoPlace(2,65511) executed"},
       .moved = {{kCloak, LocCarried}},
       .changed = {{kFlagWorn, 0}}},
      {.name = "PLACE into the hands or onto the player raises nothing",
       .items = "PLACE 1 65511 PLACE 4 65510",
       .at = {{kLamp, kHere}},
       .trace = {"DoPlace(1,65511) executed", "DoPlace(4,65510) executed"},
       .moved = {{kLamp, LocCarried}, {kBall, LocWorn}}},
      {.name = "PLACE a carried object into the hands changes nothing",
       .items = "PLACE 1 65511",
       .at = {{kLamp, LocCarried}},
       .trace = {"DoPlace(1,65511) executed"}},

      {.name = "DROPALL drops only what is worn",
       .items = "DROPALL",
       .at = {{kCloak, LocWorn}, {kBall, LocWorn}, {kLamp, LocCarried}},
       .trace = {"DropAll executed"},
       .moved = {{kCloak, kHere}, {kBall, kHere}}},
  };
  for (const Case& c : cases) Check(c);
}

// PUTIN and TAKEOUT let the entry go on even when they refuse, unlike GET and DROP, so items
// behind them run in either case. PUTIN wants the object carried and lowers flag 2. It does not
// follow what the container itself lies in, so a bag and coins that hold each other cannot send it
// round in a loop.
TEST(ObjectActionsTest, Containers) {
  // TAKEOUT from a container on the floor tests weight against what is really held, not flag 28:
  // ball 1 + lamp 3 = 4 is refused at a limit of 3 and passes at 4, with flag 28 at 500. From a
  // carried box no weight is tested, so even a limit of 0 passes. That box fills a hand, so at a
  // limit of 1 object the lamp stays in it. A carried lamp asked out of the ball shows that the
  // container is tested before holding.
  const Case cases[] = {
      {.name = "PUTIN a carried object into a container lying elsewhere",
       .items = "PUTIN 1 3",
       .phrase = kLampAndBox,
       .at = {{kLamp, LocCarried}},
       .rows = {"You put the brass lamp in the wooden box"},
       .trace = {"DoPutIn(1,3) executed"},
       .moved = {{kLamp, kBox}},
       .changed = {{kFlagCarried, 0}}},
      {.name = "PUTIN what lies here does not stop the entry",
       .items = "PUTIN 1 3",
       .phrase = kLampAndBox,
       .at = {{kLamp, kHere}, {kBox, kHere}},
       .rows = {"You don't have the brass lamp"},
       .trace = {"DoPutIn(1,3) executed"}},
      {.name = "PUTIN into what is no container",
       .items = "PUTIN 1 4",
       .phrase = kLampAndBall,
       .at = {{kLamp, LocCarried}},
       .rows = {"You can't put the brass lamp in the red ball - the red ball isn't a container!"},
       .trace = {"DoPutIn(1,4) executed"}},
      {.name = "PUTIN what is worn",
       .items = "PUTIN 2 3",
       .phrase = kCloakAndBox,
       .at = {{kCloak, LocWorn}},
       .rows = {"You can't, you're wearing the old cloak"},
       .trace = {"DoPutIn(2,3) executed"}},
      {.name = "PUTIN what is elsewhere",
       .items = "PUTIN 1 3",
       .phrase = kLampAndBox,
       .rows = {"You don't have one of those"},
       .trace = {"DoPutIn(1,3) executed"}},

      {.name = "PUTIN a container into itself",
       .items = "PUTIN 3 3",
       .phrase = {kBoxNoun, 0, kBoxNoun},
       .at = {{kBox, LocCarried}},
       .rows = {"You can't do that"},
       .trace = {"DoPutIn(3,3) executed"}},
      // A location and an object can share a number, so a container lying in room 1 looks
      // just like one inside object 1: where the container lies is never read.
      {.name = "PUTIN into a container lying in the room numbered as the object",
       .items = "PUTIN 1 3",
       .phrase = kLampAndBox,
       .at = {{kLamp, LocCarried}, {kBox, kHere}},
       .rows = {"You put the brass lamp in the wooden box"},
       .trace = {"DoPutIn(1,3) executed"},
       .moved = {{kLamp, kBox}},
       .changed = {{kFlagCarried, 0}}},
      {.name = "PUTIN a container into one lying in the room numbered as it",
       .items = "PUTIN 3 5",
       .phrase = {kBoxNoun, 0, kBagNoun},
       .at = {{kBox, LocCarried}, {kBag, kBox}},
       .rows = {"You put the wooden box in the leather bag"},
       .trace = {"DoPutIn(3,5) executed"},
       .moved = {{kBox, kBag}},
       .changed = {{kFlagCarried, 0}}},
      {.name = "PUTIN a container into one lying in a loop of others",
       .items = "PUTIN 3 5",
       .phrase = {kBoxNoun, 0, kBagNoun},
       .at = {{kBox, LocCarried}, {kBag, kCoins}, {kCoins, kBag}},
       .rows = {"You put the wooden box in the leather bag"},
       .trace = {"DoPutIn(3,5) executed"},
       .moved = {{kBox, kBag}},
       .changed = {{kFlagCarried, 0}}},

      {.name = "TAKEOUT from a container here",
       .items = "TAKEOUT 1 3",
       .phrase = kLampAndBox,
       .at = {{kBox, kHere}, {kLamp, kBox}},
       .rows = {"You take the brass lamp out of the wooden box"},
       .trace = {"DoTakeOut(1,3) executed"},
       .moved = {{kLamp, LocCarried}},
       .changed = {{kFlagCarried, 1}}},
      {.name = "TAKEOUT from a container on the floor: over the weight limit",
       .items = "TAKEOUT 1 3",
       .phrase = kLampAndBox,
       .at = {{kBox, kHere}, {kLamp, kBox}, {kBall, LocCarried}},
       .max_weight = 3,
       .rows = {"The brass lamp weighs too much to take it out of the wooden box"},
       .trace = {"DoTakeOut(1,3) executed"}},
      {.name = "TAKEOUT from a container on the floor: exactly at the limit, flag 28 unread",
       .items = "TAKEOUT 1 3",
       .phrase = kLampAndBox,
       .at = {{kBox, kHere}, {kLamp, kBox}, {kBall, LocCarried}},
       .flags = {{kFlagCarriedWeight, 500}},
       .max_weight = 4,
       .rows = {"You take the brass lamp out of the wooden box"},
       .trace = {"DoTakeOut(1,3) executed"},
       .moved = {{kLamp, LocCarried}},
       .changed = {{kFlagCarried, 2}}},
      {.name = "TAKEOUT from a carried container makes no weight check",
       .items = "TAKEOUT 1 3",
       .phrase = kLampAndBox,
       .at = {{kBox, LocCarried}, {kLamp, kBox}},
       .max_weight = 0,
       .rows = {"You take the brass lamp out of the wooden box"},
       .trace = {"DoTakeOut(1,3) executed"},
       .moved = {{kLamp, LocCarried}},
       .changed = {{kFlagCarried, 2}}},
      {.name = "TAKEOUT with the hands full",
       .items = "TAKEOUT 1 3",
       .phrase = kLampAndBox,
       .at = {{kBox, LocCarried}, {kLamp, kBox}},
       .max_objects = 1,
       .rows = {"You can't take the brass lamp out of the wooden box.  You can't carry any more."},
       .trace = {"DoTakeOut(1,3) executed"}},
      {.name = "TAKEOUT from what is no container",
       .items = "TAKEOUT 1 4",
       .phrase = kLampAndBall,
       .at = {{kLamp, LocCarried}},
       .rows =
           {"You can't take the brass lamp out of the red ball - the red ball isn't a container!"},
       .trace = {"DoTakeOut(1,4) executed"}},
      {.name = "TAKEOUT what is already held",
       .items = "TAKEOUT 2 3",
       .phrase = kCloakAndBox,
       .at = {{kCloak, LocWorn}},
       .rows = {"You already have the old cloak"},
       .trace = {"DoTakeOut(2,3) executed"}},
      {.name = "TAKEOUT what lies here",
       .items = "TAKEOUT 1 3",
       .phrase = kLampAndBox,
       .at = {{kLamp, kHere}},
       .rows = {"The brass lamp isn't in the wooden box"},
       .trace = {"DoTakeOut(1,3) executed"}},
      {.name = "TAKEOUT what lies in another container",
       .items = "TAKEOUT 1 3",
       .phrase = kLampAndBox,
       .at = {{kBag, kHere}, {kLamp, kBag}},
       .rows = {"There isn't one of those in the wooden box"},
       .trace = {"DoTakeOut(1,3) executed"}},
  };
  for (const Case& c : cases) Check(c);
}

// EXAMINE answers for an object carried, worn or here, and goes on with the entry even when it
// refuses. Its cases give no phrase, since the number alone picks the object and its text.
TEST(ObjectActionsTest, ExamineAndWeight) {
  // WEIGHT sums the objects held and the direct contents of held containers, and overwrites the
  // flag it is given. The first case gives 3 + 1 + 2 + 1 + 1 = 8 and leaves out the coins' 5; a
  // worn box with the coins gives 2 + 5 = 7. The lamp is no container, so a ball at location 1
  // adds nothing and the total stays 3.
  const Case cases[] = {
      {.name = "EXAMINE what is carried: one row per line of the description",
       .items = "EXAMINE 1",
       .at = {{kLamp, LocCarried}},
       .rows = {"A lamp of polished brass.", "It is unlit."},
       .trace = {"DoExamine(1) Executed"}},
      {.name = "EXAMINE what is worn",
       .items = "EXAMINE 2",
       .at = {{kCloak, LocWorn}},
       .rows = {"Nothing special."},
       .trace = {"DoExamine(2) Executed"}},
      {.name = "EXAMINE what lies here",
       .items = "EXAMINE 2",
       .at = {{kCloak, kHere}},
       .rows = {"Nothing special."},
       .trace = {"DoExamine(2) Executed"}},
      {.name = "EXAMINE what is elsewhere never stops the entry",
       .items = "EXAMINE 1",
       .rows = {"There isn't one of those here"},
       .trace = {"DoExamine(1) Executed"}},

      // Carried lamp 3 + worn cloak 1 + carried box 2, the ball 1 and the bag 1 in the box; the
      // coins in the bag are two levels down.
      {.name = "WEIGHT counts one level of nesting",
       .items = "WEIGHT 40",
       .at = {{kLamp, LocCarried},
              {kCloak, LocWorn},
              {kBox, LocCarried},
              {kBall, kBox},
              {kBag, kBox},
              {kCoins, kBag}},
       .trace = {"DoWeight(40) executed"},
       .changed = {{40, 8}}},
      {.name = "WEIGHT counts the contents of a worn container",
       .items = "WEIGHT 28",
       .at = {{kBox, LocWorn}, {kCoins, kBox}},
       .trace = {"DoWeight(28) executed"},
       .changed = {{kFlagCarriedWeight, 7}}},
      {.name = "WEIGHT leaves out a container's contents when it lies here",
       .items = "WEIGHT 28",
       .at = {{kBox, kHere}, {kCoins, kBox}, {kBall, LocCarried}},
       .flags = {{kFlagCarriedWeight, 99}},
       .trace = {"DoWeight(28) executed"},
       .changed = {{kFlagCarriedWeight, 1}}},
      {.name = "WEIGHT of nothing held",
       .items = "WEIGHT 28",
       .flags = {{kFlagCarriedWeight, 99}},
       .trace = {"DoWeight(28) executed"},
       .changed = {{kFlagCarriedWeight, 0}}},
      {.name = "an object held inside a non-container counts no more",
       .items = "WEIGHT 28",
       .at = {{kLamp, LocCarried}, {kBall, kLamp}},
       .trace = {"DoWeight(28) executed"},
       .changed = {{kFlagCarriedWeight, 3}}},
  };
  for (const Case& c : cases) Check(c);
}

// The three weights make a sum that needs more than 16 bits: 65535 + 40000 + 40000 = 145535. Cut
// to 16 bits that would be 14463, a believable but wrong result. The places are given as StartLoc
// because the first case has no placements and depends on StartGame to put the objects there.
void AddHeavyWorld(testing::ProjectBuilder& b) {
  testing::AddHouse(b);
  GameObject anvil = Thing(1, "an anvil", kLampNoun, 0, 65535);
  anvil.StartLoc = LocCarried;
  GameObject chest = Thing(2, "a chest", kBoxNoun, 0, 40000);
  chest.StartLoc = LocWorn;
  chest.Container = true;
  GameObject gold = Thing(3, "a gold bar", kBallNoun, 0, 40000);
  gold.StartLoc = 2;  // in the chest
  b.Object(anvil).Object(chest).Object(gold);
}

// WEIGHT holds its sum at 65535, the largest value a flag can keep. The second case starts with
// that value in flag 28: a sum cut to 16 bits would be 39999, under the limit of 65535, and would
// let the gold bar through.
TEST(ObjectActionsTest, WeightStopsAt65535) {
  Check({.name = "sum 145535",
         .items = "WEIGHT 28",
         .trace = {"DoWeight(28) executed"},
         .changed = {{kFlagCarriedWeight, 65535}}},
        AddHeavyWorld);
  // GET adds without cutting to 16 bits: 40000 + 65535 is over any limit.
  Check({.name = "GET with flag 28 at 65535",
         .items = "GET 3",
         .phrase = {kBallNoun},
         .at = {{3, kHere}},
         .flags = {{kFlagCarriedWeight, 65535}},
         .max_weight = 65535,
         .rows = {"You can't pick up the gold bar.  It's too heavy"},
         .trace = {"DoGet(3) failed"},
         .outcome = kStops},
        AddHeavyWorld);
}

// The AUTO actions turn noun 1 and adjective 1 into an object and then treat it as the numbered
// action would. The search goes by number and not by reach: with two lamps and no adjective,
// object 1 wins though the tin lamp is the one here, and the player is told there is none.
// Adjective 0 fits either lamp; a given adjective has to match, so kTin finds object 7 and kRed
// finds nothing.
TEST(ObjectActionsTest, AutoActionsFindTheObjectByThePhrase) {
  // AUTOG, AUTOD, AUTOW and AUTOR stop the entry and the table when they fail. AUTOE stops the
  // entry but lets the table go on, though EXAMINE itself would go on with the entry. AUTOP and
  // AUTOT go on after a refusal; for these two the phrase gives the object and the item's number
  // gives the container. A phrase without a noun has its own answer, apart from the one for a noun
  // that no object has.
  const Case cases[] = {
      {.name = "AUTOG",
       .items = "AUTOG",
       .phrase = {kLampNoun, kBrass},
       .at = {{kLamp, kHere}},
       .rows = {"You pick up the brass lamp"},
       .trace = {"Autog succeeded"},
       .moved = {{kLamp, LocCarried}},
       .changed = {{kFlagCarried, 1}}},
      {.name = "AUTOG: the lowest-numbered LAMP wins, wherever it is",
       .items = "AUTOG",
       .phrase = kTheLamp,
       .at = {{kTinLamp, kHere}},
       .rows = {"There isn't one of those here"},
       .trace = {"Autog failed"},
       .outcome = kStops},
      {.name = "AUTOG: the adjective picks the other LAMP",
       .items = "AUTOG",
       .phrase = {kLampNoun, kTin},
       .at = {{kTinLamp, kHere}},
       .rows = {"You pick up the tin lamp"},
       .trace = {"Autog succeeded"},
       .moved = {{kTinLamp, LocCarried}},
       .changed = {{kFlagCarried, 1}}},
      {.name = "AUTOG without a noun",
       .items = "AUTOG",
       .at = {{kLamp, kHere}},
       .rows = {"I don't know what one of those is."},
       .trace = {"Autog failed"},
       .outcome = kStops},
      {.name = "AUTOG of a noun no object has",
       .items = "AUTOG",
       .phrase = {kNobodysNoun},
       .rows = {"There isn't one of those here"},
       .trace = {"Autog failed"},
       .outcome = kStops},
      {.name = "AUTOG of an adjective no LAMP has",
       .items = "AUTOG",
       .phrase = {kLampNoun, kRed},
       .at = {{kLamp, kHere}},
       .rows = {"There isn't one of those here"},
       .trace = {"Autog failed"},
       .outcome = kStops},
      {.name = "AUTOD",
       .items = "AUTOD",
       .phrase = kTheLamp,
       .at = {{kLamp, LocCarried}},
       .rows = {"You drop the brass lamp"},
       .trace = {"Autod succeeded"},
       .moved = {{kLamp, kHere}},
       .changed = {{kFlagCarried, 0}}},
      {.name = "AUTOD of a noun no object has",
       .items = "AUTOD",
       .phrase = {kNobodysNoun},
       .rows = {"You don't have one of those"},
       .trace = {"Autod failed"},
       .outcome = kStops},
      {.name = "AUTOW",
       .items = "AUTOW",
       .phrase = kTheCloak,
       .at = {{kCloak, LocCarried}},
       .rows = {"You put on the old cloak"},
       .trace = {"Autow succeeded"},
       .moved = {{kCloak, LocWorn}},
       .changed = {{kFlagCarried, 0}, {kFlagWorn, 1}}},
      {.name = "AUTOW refused",
       .items = "AUTOW",
       .phrase = kTheLamp,
       .at = {{kLamp, LocCarried}},
       .rows = {"You can't wear the brass lamp"},
       .trace = {"Autow failed"},
       .outcome = kStops},
      {.name = "AUTOR",
       .items = "AUTOR",
       .phrase = kTheCloak,
       .at = {{kCloak, LocWorn}},
       .rows = {"You take off the old cloak"},
       .trace = {"Autor succeeded"},
       .moved = {{kCloak, LocCarried}},
       .changed = {{kFlagCarried, 1}, {kFlagWorn, 0}}},
      {.name = "AUTOR without a noun",
       .items = "AUTOR",
       .rows = {"I don't know what one of those is."},
       .trace = {"Autor failed"},
       .outcome = kStops},
      {.name = "AUTOE",
       .items = "AUTOE",
       .phrase = kTheCloak,
       .at = {{kCloak, kHere}},
       .rows = {"Nothing special."},
       .trace = {"Autoe succeeded"}},
      {.name = "AUTOE of an object elsewhere stops the entry only",
       .items = "AUTOE",
       .phrase = kTheCloak,
       .rows = {"There isn't one of those here"},
       .trace = {"Autoe failed"},
       .outcome = Outcome::kFails},
      {.name = "AUTOP",
       .items = "AUTOP 3",
       .phrase = kLampAndBox,
       .at = {{kLamp, LocCarried}},
       .rows = {"You put the brass lamp in the wooden box"},
       .trace = {"DoAutop(3) executed"},
       .moved = {{kLamp, kBox}},
       .changed = {{kFlagCarried, 0}}},
      {.name = "AUTOP without a noun goes on",
       .items = "AUTOP 3",
       .rows = {"I don't know what one of those is."},
       .trace = {"DoAutop(3) executed"}},
      {.name = "AUTOT",
       .items = "AUTOT 3",
       .phrase = kLampAndBox,
       .at = {{kBox, kHere}, {kLamp, kBox}},
       .rows = {"You take the brass lamp out of the wooden box"},
       .trace = {"DoAutot(3) executed"},
       .moved = {{kLamp, LocCarried}},
       .changed = {{kFlagCarried, 1}}},
      {.name = "AUTOT of a noun no object has goes on",
       .items = "AUTOT 3",
       .phrase = {kNobodysNoun, 0, kBoxNoun},
       .rows = {"There isn't one of those here"},
       .trace = {"DoAutot(3) executed"}},
  };
  for (const Case& c : cases) Check(c);
}

void AddEmptyWorld(testing::ProjectBuilder& b) { testing::AddHouse(b); }

// With no objects at all the general refusal replaces the one for an object not found: AUTOD
// answers "You can't do that" here, but "You don't have one of those" when other objects exist.
// How far each failure stops the entry stays the same.
TEST(ObjectActionsTest, AutoActionsInAGameWithoutObjects) {
  // The last case fixes the order: the missing noun is noticed before the empty object list, so
  // its answer is the same as in a game with objects.
  const Case cases[] = {
      {.name = "AUTOG",
       .items = "AUTOG",
       .phrase = kTheLamp,
       .rows = {"You can't do that"},
       .trace = {"Autog failed"},
       .outcome = kStops},
      {.name = "AUTOD",
       .items = "AUTOD",
       .phrase = kTheLamp,
       .rows = {"You can't do that"},
       .trace = {"Autod failed"},
       .outcome = kStops},
      {.name = "AUTOW",
       .items = "AUTOW",
       .phrase = kTheLamp,
       .rows = {"You can't do that"},
       .trace = {"Autow failed"},
       .outcome = kStops},
      {.name = "AUTOR",
       .items = "AUTOR",
       .phrase = kTheLamp,
       .rows = {"You can't do that"},
       .trace = {"Autor failed"},
       .outcome = kStops},
      {.name = "AUTOE",
       .items = "AUTOE",
       .phrase = kTheLamp,
       .rows = {"You can't do that"},
       .trace = {"Autoe failed"},
       .outcome = Outcome::kFails},
      {.name = "AUTOP",
       .items = "AUTOP 1",
       .phrase = kTheLamp,
       .rows = {"You can't do that"},
       .trace = {"DoAutop(1) executed"}},
      {.name = "AUTOT",
       .items = "AUTOT 1",
       .phrase = kTheLamp,
       .rows = {"You can't do that"},
       .trace = {"DoAutot(1) executed"}},
      {.name = "no noun comes first",
       .items = "AUTOG",
       .rows = {"I don't know what one of those is."},
       .trace = {"Autog failed"},
       .outcome = kStops},
  };
  for (const Case& c : cases) Check(c, AddEmptyWorld);
}

// Objects can be deleted after an entry naming them was compiled. Nothing moves, no counter
// changes; an action with refusals gives the one for an object out of reach.
TEST(ObjectActionsTest, NumbersThatNameNoObject) {
  // A carried, a worn and a nearby object are in place so that a number naming nothing has
  // something to disturb. SWAP 1 99 must leave the lamp in the hands, and SWAP 99 2 the cloak on
  // the player; a not-found number stored as a location would lose them.
  const Places held = {{kLamp, LocCarried}, {kCloak, LocWorn}, {kBox, kHere}};
  // An unknown object's location is answered as kNotFound, 65535. With the player's location flag
  // at that number, comparing the two alone would make object 99 seem to lie here, so GET cannot
  // rely on that comparison. An unknown container counts as no container, and the message still
  // names the wooden box, since that name comes from noun 2 and not from the number 99.
  const Case cases[] = {
      {.name = "GET",
       .items = "GET 99",
       .at = held,
       .rows = {"There isn't one of those here"},
       .trace = {"DoGet(99) failed"},
       .outcome = kStops},
      {.name = "GET with the player at 65535, the number no object answers",
       .items = "GET 99",
       .at = held,
       .flags = {{kFlagLocation, kNotFound}},
       .rows = {"There isn't one of those here"},
       .trace = {"DoGet(99) failed"},
       .outcome = kStops},
      {.name = "DROP",
       .items = "DROP 99",
       .at = held,
       .rows = {"You don't have one of those"},
       .trace = {"DoDrop(99) failed"},
       .outcome = kStops},
      {.name = "WEAR",
       .items = "WEAR 99",
       .at = held,
       .rows = {"You don't have one of those"},
       .trace = {"DoWear(99) failed"},
       .outcome = kStops},
      {.name = "REMOVE",
       .items = "REMOVE 99",
       .at = held,
       .rows = {"You're not wearing one of those"},
       .trace = {"DoRemove(99) failed"},
       .outcome = kStops},
      {.name = "EXAMINE",
       .items = "EXAMINE 99",
       .at = held,
       .rows = {"There isn't one of those here"},
       .trace = {"DoExamine(99) Executed"}},
      {.name = "CREATE, DESTROY, PLACE, SWAP both ways",
       .items = "CREATE 99 DESTROY 99 PLACE 99 65511 SWAP 1 99 SWAP 99 2",
       .at = held,
       .trace = {"DoCreate(99) executed", "DoDestroy(99) executed", "DoPlace(99,65511) executed",
                 "DoSwap(1,99) executed", "DoSwap(99,2) executed"}},
      {.name = "PUTIN into no object",
       .items = "PUTIN 1 99",
       .phrase = kLampAndBox,
       .at = held,
       .rows =
           {"You can't put the brass lamp in the wooden box - the wooden box isn't a container!"},
       .trace = {"DoPutIn(1,99) executed"}},
      {.name = "PUTIN of no object",
       .items = "PUTIN 99 3",
       .at = held,
       .rows = {"You don't have one of those"},
       .trace = {"DoPutIn(99,3) executed"}},
      {.name = "TAKEOUT from no object",
       .items = "TAKEOUT 1 99",
       .phrase = kLampAndBox,
       .at = held,
       .rows = {"You can't take the brass lamp out of the wooden box - the wooden box isn't a "
                "container!"},
       .trace = {"DoTakeOut(1,99) executed"}},
      {.name = "TAKEOUT of no object",
       .items = "TAKEOUT 99 3",
       .phrase = kLampAndBox,
       .at = held,
       .rows = {"There isn't one of those in the wooden box"},
       .trace = {"DoTakeOut(99,3) executed"}},
      {.name = "AUTOP into no object",
       .items = "AUTOP 99",
       .phrase = kLampAndBox,
       .at = held,
       .rows =
           {"You can't put the brass lamp in the wooden box - the wooden box isn't a container!"},
       .trace = {"DoAutop(99) executed"}},
  };
  for (const Case& c : cases) Check(c);
}

// The whole way: a typed line, the parser, table 3 and AUTOG.
TEST(ObjectActionsTest, GetLampThroughTheTurn) {
  PlayFixture play(200, 100);
  AddWorld(play.build);
  // DONE ends table 3 once the lamp is taken. Without it the catch-all entry would match the same
  // phrase, and its AUTOD would put the lamp straight down again.
  play.build.Limits(5, 10).Entry(3, "GET", "*", "AUTOG DONE").Entry(3, "*", "*", "AUTOD");
  play.Open();
  // Has to follow Open, which starts the game and puts the lamp in the kitchen.
  play.project.objects.SetObjectLocation(kLamp, kHere);
  play.ClearTrace();
  // TAKE and GET are words for one verb, so the GET entry matches. BRASS fills the adjective, and
  // AUTOG finds object 1 by both words.
  play.Type("TAKE BRASS LAMP");
  EXPECT_EQ(play.project.objects.GetObjectLocation(kLamp), LocCarried);
  EXPECT_EQ(play.Flag(kFlagCarried), 1);
  const Lines& trace = play.TraceLines();
  const auto table3 =
      std::find(trace.begin(), trace.end(), "In ProcessActionTables.  Processing Table 3");
  // Table 2 directly after DONE shows that no further entry of table 3 ran.
  const Lines expected = {"In ProcessActionTables.  Processing Table 3", "Autog succeeded",
                          "Done executed - done is true",
                          "In ProcessActionTables.  Processing Table 2"};
  // Guards the slice below: if table 3 was not traced, table3 is the end and the distance is 0,
  // and taking four lines from there would run past the end.
  ASSERT_GE(std::distance(table3, trace.end()), 4);
  EXPECT_EQ(Lines(table3, table3 + 4), expected);
  const Lines rows = play.Rows();
  EXPECT_NE(std::find(rows.begin(), rows.end(), "You pick up the brass lamp"), rows.end());
}

}  // namespace
}  // namespace fw
