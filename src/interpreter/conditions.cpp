// Handlers for the conditions of the catalogue. Each answers true when its test holds; the
// dispatcher writes the verdict line after it. Every comparison is between unsigned 16-bit values.
#include <array>
#include <string_view>

#include "database/objects.h"
#include "interpreter/condact_groups.h"
#include "interpreter/play_context.h"

namespace fw {
namespace {

// Number of the internal message whose text CheckQuit asks.
constexpr Id kQuitQuestion = 10;
constexpr std::uint32_t kChanceRange = 100;

// Where object o is; kNotFound (65535) when no object has that number (it may have been deleted
// after the entry was compiled), which then compares like any location number.
Id Where(const PlayContext& ctx, Id o) { return ctx.project.objects.GetObjectLocation(o); }

// Worn and carried objects count as present wherever the player is. A missing object compares as
// 65535, so it is absent unless the player's location has that number.
bool IsPresent(const PlayContext& ctx, Id o) {
  const Id at = Where(ctx, o);
  return at == LocWorn || at == LocCarried || at == ctx.Here();
}

// The location is read once, so the trace shows the value that decides the answer. The line is
// written for ISAT and ISNOTAT alike, before either has its verdict.
bool IsAt(PlayContext& ctx, Id o, Id location) {
  const Id at = Where(ctx, o);
  ctx.trace("*** object ", o, " is at location ", at, "***");
  return at == location;
}

bool Equals(PlayContext& ctx, Id f, Id value) {
  const Id held = ctx.Flag(f);
  // Shows what the flag holds, not what it was tested against: EQ 12 5 with 4 in flag 12 traces
  // "***Flag 12 equals 4***" and then fails.
  ctx.trace("***Flag ", f, " equals ", held, "***");
  return held == value;
}

// Both arguments are flag numbers, and both values are read before the trace and the comparison.
bool Same(PlayContext& ctx, Id f, Id g) {
  const Id first = ctx.Flag(f);
  const Id second = ctx.Flag(g);
  ctx.trace("*** Flag ", f, " = ", first, ", Flag ", g, " = ", second, "***");
  return first == second;
}

// The two unnamed arguments are unused; they are there so that every handler has the same
// signature for the table.
bool CheckQuit(PlayContext& ctx, Id, Id) {
  return ctx.questions.AskYesNo("QUIT", ctx.project.int_messages.GetMessageText(kQuitQuestion));
}

bool CheckAt(PlayContext& ctx, Id a, Id) { return ctx.Here() == a; }
bool CheckNotAt(PlayContext& ctx, Id a, Id) { return ctx.Here() != a; }
bool CheckAtGreater(PlayContext& ctx, Id a, Id) { return ctx.Here() > a; }
bool CheckAtLess(PlayContext& ctx, Id a, Id) { return ctx.Here() < a; }
// Both ends are excluded: ATBETWEEN 3 6 holds at 4 and 5. With b at most one above a, no location
// can satisfy it.
bool CheckAtBetween(PlayContext& ctx, Id a, Id b) { return a < ctx.Here() && ctx.Here() < b; }

bool CheckPresent(PlayContext& ctx, Id o, Id) { return IsPresent(ctx, o); }
bool CheckAbsent(PlayContext& ctx, Id o, Id) { return !IsPresent(ctx, o); }
bool CheckWearing(PlayContext& ctx, Id o, Id) { return Where(ctx, o) == LocWorn; }
// True for everything but a worn object, so a carried one and a missing one pass too. The 0 only
// fills the unused argument.
bool CheckNotWearing(PlayContext& ctx, Id o, Id) { return !CheckWearing(ctx, o, 0); }
bool CheckCarrying(PlayContext& ctx, Id o, Id) { return Where(ctx, o) == LocCarried; }
bool CheckNotCarrying(PlayContext& ctx, Id o, Id) { return !CheckCarrying(ctx, o, 0); }
bool CheckIsAt(PlayContext& ctx, Id o, Id l) { return IsAt(ctx, o, l); }
// The exact opposite of ISAT, so a missing object is "not at" every location except 65535.
bool CheckIsNotAt(PlayContext& ctx, Id o, Id l) { return !IsAt(ctx, o, l); }

bool CheckZero(PlayContext& ctx, Id f, Id) { return ctx.Flag(f) == 0; }
bool CheckNotZero(PlayContext& ctx, Id f, Id) { return ctx.Flag(f) != 0; }
// The argument is a bulb number, and the state comes from the bulbs, not from a flag.
bool CheckOn(PlayContext& ctx, Id b, Id) { return ctx.bulbs.Get(b); }
bool CheckOff(PlayContext& ctx, Id b, Id) { return !ctx.bulbs.Get(b); }

// This and the four below compare a word number with the one held for the current phrase. Only
// equality counts, and 0 gets no special treatment.
bool CheckAdject1(PlayContext& ctx, Id w, Id) { return ctx.Adjective1() == w; }
bool CheckAdverb(PlayContext& ctx, Id w, Id) { return ctx.Adverb() == w; }
bool CheckPreposition(PlayContext& ctx, Id w, Id) { return ctx.Preposition() == w; }
bool CheckNoun2(PlayContext& ctx, Id w, Id) { return ctx.Noun2() == w; }
bool CheckAdject2(PlayContext& ctx, Id w, Id) { return ctx.Adjective2() == w; }

// p is compared in full, so 99 and above always succeed and 0 still succeeds one time in a
// hundred.
bool CheckChance(PlayContext& ctx, Id p, Id) { return p >= ctx.random.Draw(kChanceRange); }

// EQ, NOTEQ, SAME and NOTSAME go through helpers that trace the values; the ordering tests below
// compare directly and trace nothing here.
bool CheckEq(PlayContext& ctx, Id f, Id v) { return Equals(ctx, f, v); }
bool CheckNotEq(PlayContext& ctx, Id f, Id v) { return !Equals(ctx, f, v); }
// Strict, as is LESSTHAN: a flag holding 5 satisfies neither against 5.
bool CheckGreater(PlayContext& ctx, Id f, Id v) { return ctx.Flag(f) > v; }
bool CheckLessThan(PlayContext& ctx, Id f, Id v) { return ctx.Flag(f) < v; }
bool CheckSame(PlayContext& ctx, Id f, Id g) { return Same(ctx, f, g); }
bool CheckNotSame(PlayContext& ctx, Id f, Id g) { return !Same(ctx, f, g); }
// The second argument is a flag here, not a value. With 20 in flag 12 and 30 in flag 13, LESS 12
// 13 holds, while LESSTHAN 12 13 compares 20 with 13 and fails.
bool CheckLess(PlayContext& ctx, Id f, Id g) { return ctx.Flag(f) < ctx.Flag(g); }
bool CheckMore(PlayContext& ctx, Id f, Id g) { return ctx.Flag(f) > ctx.Flag(g); }

// The condact's name in the catalogue, the handler's own name as text, and the function to call.
struct ConditionRow {
  std::string_view condact;
  std::string_view name;
  ConditionCheck check;
};

// The size is fixed, so a surplus row does not compile, but a removed one leaves an empty row with
// a null check that would still be registered. Change the count together with the rows.
constexpr std::array<ConditionRow, 32> kConditions{{
    {"QUIT", "CheckQuit", CheckQuit},
    {"AT", "CheckAt", CheckAt},
    {"NOTAT", "CheckNotAt", CheckNotAt},
    {"ATGREATER", "CheckAtGreater", CheckAtGreater},
    {"ATLESS", "CheckAtLess", CheckAtLess},
    {"PRESENT", "CheckPresent", CheckPresent},
    {"ABSENT", "CheckAbsent", CheckAbsent},
    {"WEARING", "CheckWearing", CheckWearing},
    {"NOTWEARING", "CheckNotWearing", CheckNotWearing},
    {"CARRYING", "CheckCarrying", CheckCarrying},
    {"NOTCARRYING", "CheckNotCarrying", CheckNotCarrying},
    {"ZERO", "CheckZero", CheckZero},
    {"NOTZERO", "CheckNotZero", CheckNotZero},
    {"ON", "CheckOn", CheckOn},
    {"OFF", "CheckOff", CheckOff},
    {"ADJECT1", "CheckAdject1", CheckAdject1},
    {"ADVERB", "CheckAdverb", CheckAdverb},
    {"PREPOSITION", "CheckPreposition", CheckPreposition},
    {"NOUN2", "CheckNoun2", CheckNoun2},
    {"ADJECT2", "CheckAdject2", CheckAdject2},
    {"CHANCE", "CheckChance", CheckChance},
    {"ATBETWEEN", "CheckAtBetween", CheckAtBetween},
    {"ISAT", "CheckIsAt", CheckIsAt},
    {"ISNOTAT", "CheckIsNotAt", CheckIsNotAt},
    {"EQ", "CheckEq", CheckEq},
    {"NOTEQ", "CheckNotEq", CheckNotEq},
    {"GREATER", "CheckGreater", CheckGreater},
    {"LESSTHAN", "CheckLessThan", CheckLessThan},
    {"SAME", "CheckSame", CheckSame},
    {"NOTSAME", "CheckNotSame", CheckNotSame},
    {"LESS", "CheckLess", CheckLess},
    {"MORE", "CheckMore", CheckMore},
}};

}  // namespace

void RegisterConditions(Dispatcher& dispatcher) {
  for (const ConditionRow& row : kConditions) {
    // Both names view string literals, so they stay valid for the whole run even if the dispatcher
    // keeps only the views.
    dispatcher.AddCondition(row.condact, row.name, row.check);
  }
}

}  // namespace fw
