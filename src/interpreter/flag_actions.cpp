// Handlers for flags, bulbs, numbers, movement of location flags, object locations and the
// carrying limits. None of them prints; each traces after acting. END, which asks a question,
// steers the table runner and lives with the other control actions.
#include <algorithm>
#include <cstdint>

#include "database/locations.h"
#include "interpreter/condact_groups.h"
#include "interpreter/movement.h"
#include "interpreter/play_context.h"

namespace fw {
namespace {

// The arithmetic keeps its results within 0 to this; SET stores it too.
constexpr std::int64_t kFlagCeiling = 65500;
constexpr std::uint32_t kRandomBound = 100;

// Whole-number arithmetic on the 16-bit values, so nothing wraps before the clamp.
std::int64_t ClampedSum(std::int64_t a, std::int64_t b) { return std::min(a + b, kFlagCeiling); }
std::int64_t FlooredDifference(std::int64_t a, std::int64_t b) { return b > a ? 0 : a - b; }

bool DoSet(PlayContext& ctx, Id f, Id) {
  ctx.SetFlag(f, kFlagCeiling);
  ctx.trace("DoSet(", f, ") executed");
  return true;
}

bool DoClear(PlayContext& ctx, Id f, Id) {
  ctx.SetFlag(f, 0);
  ctx.trace("DoClear(", f, ") executed");
  return true;
}

bool DoTurnOn(PlayContext& ctx, Id b, Id) {
  ctx.bulbs.TurnOn(b);
  ctx.trace("DoTurnOn(", b, ") executed");
  return true;
}

bool DoTurnOff(PlayContext& ctx, Id b, Id) {
  ctx.bulbs.TurnOff(b);
  ctx.trace("DoTurnOff(", b, ") executed");
  return true;
}

// The desktop's random source reseeds from the clock at every draw, as CHANCE's does.
bool DoRandom(PlayContext& ctx, Id f, Id) {
  ctx.SetFlag(f, ctx.random.Draw(kRandomBound));
  ctx.trace("DoRandom(", f, ") executed");
  return true;
}

// Follows the phrase's direction from the location held in flag f. Describes nothing and runs
// no table, even for flag 4.
bool DoMove(PlayContext& ctx, Id f, Id) {
  const Id direction = ctx.Noun1();
  const bool moved = direction >= 1 && direction <= kMovementNouns &&
                     DoConnect(ctx, f, direction) == kConnectMoved;
  ctx.trace("DoMove(", f, moved ? ") succeeded" : ") failed");
  return moved;
}

bool DoGoTo(PlayContext& ctx, Id l, Id) {
  ctx.SetFlag(kFlagLocation, l);
  ctx.trace("DoGoTo(", l, ") executed");
  return true;
}

// A source object that no longer exists reads as the not-found number, 65535, and b goes there.
bool DoCopyOO(PlayContext& ctx, Id a, Id b) {
  MGameObject& objects = ctx.project.objects;
  objects.SetObjectLocation(b, objects.GetObjectLocation(a));
  ctx.trace("DoCopyOO(", a, ",", b, ") executed");
  return true;
}

// A missing object reads as the not-found number, 65535, which no real place has, so the game
// can tell it from every location.
bool DoCopyOF(PlayContext& ctx, Id o, Id f) {
  ctx.SetFlag(f, ctx.project.objects.GetObjectLocation(o));
  ctx.trace("DoCopyOF(", o, ",", f, ") executed");
  return true;
}

// The carried and worn counters are left alone, whatever the new location.
bool DoCopyFO(PlayContext& ctx, Id f, Id o) {
  ctx.project.objects.SetObjectLocation(o, ctx.Flag(f));
  ctx.trace("DoCopyFO(", f, ",", o, ") executed");
  return true;
}

bool DoPlus(PlayContext& ctx, Id f, Id v) {
  ctx.SetFlag(f, ClampedSum(ctx.Flag(f), v));
  ctx.trace("DoPlus(", f, ",", v, ") executed");
  return true;
}

bool DoMinus(PlayContext& ctx, Id f, Id v) {
  ctx.SetFlag(f, FlooredDifference(ctx.Flag(f), v));
  ctx.trace("DoMinus(", f, ",", v, ") executed");
  return true;
}

// ADD, SUB and COPYFF change their second flag.
bool DoAdd(PlayContext& ctx, Id f, Id g) {
  ctx.SetFlag(g, ClampedSum(ctx.Flag(g), ctx.Flag(f)));
  ctx.trace("DoAdd(", f, ",", g, ") executed");
  return true;
}

bool DoSub(PlayContext& ctx, Id f, Id g) {
  ctx.SetFlag(g, FlooredDifference(ctx.Flag(g), ctx.Flag(f)));
  ctx.trace("DoSub(", f, ",", g, ") executed");
  return true;
}

bool DoCopyFF(PlayContext& ctx, Id f, Id g) {
  ctx.SetFlag(g, ctx.Flag(f));
  ctx.trace("DoCopyFF(", f, ",", g, ") executed");
  return true;
}

// The project's own settings: later games keep the new limits and shutdown saves them.
bool DoAbility(PlayContext& ctx, Id w, Id n) {
  ctx.project.settings.MaxWeight = w;
  ctx.project.settings.MaxObjects = n;
  ctx.trace("DoAbility(", w, ",", n, ") executed");
  return true;
}

// No clamp: LET can store 65501 to 65535.
bool DoLet(PlayContext& ctx, Id f, Id v) {
  ctx.SetFlag(f, v);
  ctx.trace("DoLet(", f, ",", v, ") executed");
  return true;
}

struct FlagAction {
  std::string_view name;
  ActionRoutine routine;
  OnFailure on_failure;
};

// Only MOVE can fail; it then ends its entry and its table.
constexpr FlagAction kFlagActions[] = {
    {"SET", DoSet, OnFailure::kNothing},       {"CLEAR", DoClear, OnFailure::kNothing},
    {"TURNON", DoTurnOn, OnFailure::kNothing}, {"TURNOFF", DoTurnOff, OnFailure::kNothing},
    {"RANDOM", DoRandom, OnFailure::kNothing}, {"MOVE", DoMove, OnFailure::kFailDone},
    {"GOTO", DoGoTo, OnFailure::kNothing},     {"COPYOO", DoCopyOO, OnFailure::kNothing},
    {"COPYOF", DoCopyOF, OnFailure::kNothing}, {"COPYFO", DoCopyFO, OnFailure::kNothing},
    {"PLUS", DoPlus, OnFailure::kNothing},     {"MINUS", DoMinus, OnFailure::kNothing},
    {"ADD", DoAdd, OnFailure::kNothing},       {"SUB", DoSub, OnFailure::kNothing},
    {"COPYFF", DoCopyFF, OnFailure::kNothing}, {"ABILITY", DoAbility, OnFailure::kNothing},
    {"LET", DoLet, OnFailure::kNothing},
};

}  // namespace

void RegisterFlagActions(Dispatcher& dispatcher) {
  for (const FlagAction& action : kFlagActions) {
    dispatcher.AddAction(action.name, action.routine, action.on_failure);
  }
}

}  // namespace fw
