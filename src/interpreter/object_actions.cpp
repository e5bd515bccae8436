// Handlers for taking, dropping, wearing, containers and the AUTO actions.
//
// Each action is a routine that checks, moves and prints (DoGet ...) and a handler that calls it
// and writes the trace line. The AUTO actions call the routines directly, so taking an object by
// the player's words traces "Autog succeeded" alone, not the DoGet line as well.
//
// An object or container number that names no object (the object was deleted after the entry was
// compiled) moves nothing and changes no counter; where the action has a refusal, the one it would
// give for an object out of the player's reach is printed.
#include <algorithm>
#include <cstdint>
#include <string_view>

#include "interpreter/condact_groups.h"
#include "interpreter/play_context.h"
#include "interpreter/play_observer.h"
#include "interpreter/text_output.h"

namespace fw {
namespace {

// Internal messages.
constexpr Id kMsgCantDoThat = 6;
constexpr Id kMsgUnknownThing = 25;
constexpr Id kMsgPickedUp = 26;
constexpr Id kMsgDropped = 27;
constexpr Id kMsgPutOn = 28;
constexpr Id kMsgTookOff = 29;
constexpr Id kMsgGetHandsFull = 30;
constexpr Id kMsgGetTooHeavy = 31;
constexpr Id kMsgNotWearable = 34;
constexpr Id kMsgRemoveHandsFull = 35;
constexpr Id kMsgPutIn = 36;
constexpr Id kMsgPutInNoContainer = 37;
constexpr Id kMsgTookOut = 38;
constexpr Id kMsgTakeOutHandsFull = 39;
constexpr Id kMsgDropWorn = 40;
constexpr Id kMsgNotHeld = 41;
constexpr Id kMsgNoneHeld = 42;
constexpr Id kMsgTakeOutNoContainer = 43;
constexpr Id kMsgNoneHere = 44;
constexpr Id kMsgAlreadyHeld = 45;
constexpr Id kMsgAlreadyWorn = 46;
constexpr Id kMsgNotWorn = 47;
constexpr Id kMsgNoneWorn = 48;
constexpr Id kMsgCantTakeOff = 49;
constexpr Id kMsgNotInside = 50;
constexpr Id kMsgNoneInside = 51;
constexpr Id kMsgTakeOutTooHeavy = 52;
constexpr Id kMsgPutInWorn = 53;

bool Held(Id location) { return location == LocCarried || location == LocWorn; }

GameObject* Object(PlayContext& ctx, Id number) {
  return ctx.project.objects.ObjectByNumber(number);
}

// Counters go up and down without a floor or a ceiling; the flag store keeps the low 16 bits.
void Count(PlayContext& ctx, Id flag, int change) { ctx.SetFlag(flag, ctx.Flag(flag) + change); }

bool Refuse(PlayContext& ctx, Id message) {
  DoIntMess(ctx, message);
  return false;
}

bool Confirm(PlayContext& ctx, Id message) {
  DoIntMess(ctx, message);
  return true;
}

const GameSettings& Limits(const PlayContext& ctx) { return ctx.project.settings; }

// What WEIGHT counts: held objects, and the objects lying directly in a held container.
std::int64_t CarriedWeight(const MGameObject& objects) {
  std::int64_t sum = 0;
  for (const GameObject& p : objects.All()) {
    if (Held(p.Location)) sum += p.Weight;
    const GameObject* holder = objects.ObjectByNumber(p.Location);
    if (holder != nullptr && Held(holder->Location) && holder->Container) sum += p.Weight;
  }
  return sum;
}

// The routines. Every refusal prints and leaves objects and flags as they were.

bool DoGet(PlayContext& ctx, Id number, Id = 0) {
  GameObject* o = Object(ctx, number);
  if (o == nullptr) return Refuse(ctx, kMsgNoneHere);
  if (Held(o->Location)) return Refuse(ctx, kMsgAlreadyHeld);
  if (o->Location != ctx.Here()) return Refuse(ctx, kMsgNoneHere);
  if (o->Weight + ctx.Flag(kFlagCarriedWeight) > Limits(ctx).MaxWeight) {
    return Refuse(ctx, kMsgGetTooHeavy);
  }
  if (ctx.Flag(kFlagCarried) + 1 > Limits(ctx).MaxObjects) return Refuse(ctx, kMsgGetHandsFull);
  o->Location = LocCarried;
  Count(ctx, kFlagCarried, +1);
  if (ctx.observer != nullptr) ctx.observer->ObjectTaken(number);
  return Confirm(ctx, kMsgPickedUp);
}

bool DoDrop(PlayContext& ctx, Id number, Id = 0) {
  GameObject* o = Object(ctx, number);
  if (o == nullptr) return Refuse(ctx, kMsgNoneHeld);
  if (o->Location == LocWorn) return Refuse(ctx, kMsgDropWorn);
  if (o->Location == ctx.Here()) return Refuse(ctx, kMsgNotHeld);
  if (o->Location != LocCarried) return Refuse(ctx, kMsgNoneHeld);
  o->Location = ctx.Here();
  Count(ctx, kFlagCarried, -1);
  return Confirm(ctx, kMsgDropped);
}

bool DoWear(PlayContext& ctx, Id number, Id = 0) {
  GameObject* o = Object(ctx, number);
  if (o == nullptr) return Refuse(ctx, kMsgNoneHeld);
  if (o->Location == ctx.Here()) return Refuse(ctx, kMsgNotHeld);
  if (o->Location == LocWorn) return Refuse(ctx, kMsgAlreadyWorn);
  if (o->Location != LocCarried) return Refuse(ctx, kMsgNoneHeld);
  if (!o->Wearable) return Refuse(ctx, kMsgNotWearable);
  o->Location = LocWorn;
  Count(ctx, kFlagCarried, -1);
  Count(ctx, kFlagWorn, +1);
  return Confirm(ctx, kMsgPutOn);
}

bool DoRemove(PlayContext& ctx, Id number, Id = 0) {
  GameObject* o = Object(ctx, number);
  if (o == nullptr) return Refuse(ctx, kMsgNoneWorn);
  if (o->Location == LocCarried || o->Location == ctx.Here()) return Refuse(ctx, kMsgNotWorn);
  if (o->Location != LocWorn) return Refuse(ctx, kMsgNoneWorn);
  if (!o->Wearable) return Refuse(ctx, kMsgCantTakeOff);
  if (ctx.Flag(kFlagCarried) >= Limits(ctx).MaxObjects) return Refuse(ctx, kMsgRemoveHandsFull);
  o->Location = LocCarried;
  Count(ctx, kFlagCarried, +1);
  Count(ctx, kFlagWorn, -1);
  return Confirm(ctx, kMsgTookOff);
}

// Where the container itself lies does not matter.
bool DoPutIn(PlayContext& ctx, Id number, Id container) {
  const GameObject* c = Object(ctx, container);
  if (c == nullptr || !c->Container) return Refuse(ctx, kMsgPutInNoContainer);
  GameObject* o = Object(ctx, number);
  if (o == nullptr) return Refuse(ctx, kMsgNoneHeld);
  if (o->Location == LocWorn) return Refuse(ctx, kMsgPutInWorn);
  if (o->Location == ctx.Here()) return Refuse(ctx, kMsgNotHeld);
  if (o->Location != LocCarried) return Refuse(ctx, kMsgNoneHeld);
  // Nothing goes into itself. Deeper loops are not refused: a container's Location may be a
  // room that shares its number with an object, so no chain of Locations proves one.
  if (number == container) return Refuse(ctx, kMsgCantDoThat);
  o->Location = container;
  Count(ctx, kFlagCarried, -1);
  return Confirm(ctx, kMsgPutIn);
}

bool DoTakeOut(PlayContext& ctx, Id number, Id container) {
  const GameObject* c = Object(ctx, container);
  if (c == nullptr || !c->Container) return Refuse(ctx, kMsgTakeOutNoContainer);
  GameObject* o = Object(ctx, number);
  if (o == nullptr) return Refuse(ctx, kMsgNoneInside);
  if (Held(o->Location)) return Refuse(ctx, kMsgAlreadyHeld);
  if (o->Location == ctx.Here()) return Refuse(ctx, kMsgNotInside);
  if (o->Location != container) return Refuse(ctx, kMsgNoneInside);
  // The contents of a held container already count as carried.
  if (!Held(c->Location) &&
      CarriedWeight(ctx.project.objects) + o->Weight > Limits(ctx).MaxWeight) {
    return Refuse(ctx, kMsgTakeOutTooHeavy);
  }
  if (ctx.Flag(kFlagCarried) >= Limits(ctx).MaxObjects) return Refuse(ctx, kMsgTakeOutHandsFull);
  o->Location = LocCarried;
  Count(ctx, kFlagCarried, +1);
  return Confirm(ctx, kMsgTookOut);
}

bool DoExamine(PlayContext& ctx, Id number, Id = 0) {
  const GameObject* o = Object(ctx, number);
  if (o == nullptr || !(Held(o->Location) || o->Location == ctx.Here())) {
    return Refuse(ctx, kMsgNoneHere);
  }
  ctx.screen.AddText(o->Description, true);
  return true;
}

// CREATE and DESTROY keep the carried counter right; a worn object leaves the worn one as it was.
void MoveAway(PlayContext& ctx, Id number, Id to) {
  GameObject* o = Object(ctx, number);
  if (o == nullptr) return;
  if (o->Location == LocCarried) Count(ctx, kFlagCarried, -1);
  o->Location = to;
}

// The AUTO actions: the object the phrase's first noun and adjective name, wherever it is.
using ObjectRoutine = bool (*)(PlayContext& ctx, Id number, Id container);

bool ByPhrase(PlayContext& ctx, ObjectRoutine routine, Id none_found, Id container = 0) {
  if (ctx.Noun1() == 0) return Refuse(ctx, kMsgUnknownThing);
  const MGameObject& objects = ctx.project.objects;
  const Id n = objects.FindObjectByWords(ctx.Noun1(), ctx.Adjective1());
  if (n >= 1 && n <= kMaxRecords) return routine(ctx, n, container);
  return Refuse(ctx, objects.ObjectCount() > 0 ? none_found : kMsgCantDoThat);
}

// The handlers.

bool Verdict(PlayContext& ctx, bool succeeded, std::string_view name) {
  ctx.trace(name, succeeded ? " succeeded" : " failed");
  return succeeded;
}

bool Verdict(PlayContext& ctx, bool succeeded, std::string_view routine, Id data) {
  ctx.trace(routine, "(", data, succeeded ? ") succeeded" : ") failed");
  return succeeded;
}

bool Get(PlayContext& ctx, Id o, Id) { return Verdict(ctx, DoGet(ctx, o), "DoGet", o); }
bool Drop(PlayContext& ctx, Id o, Id) { return Verdict(ctx, DoDrop(ctx, o), "DoDrop", o); }
bool Wear(PlayContext& ctx, Id o, Id) { return Verdict(ctx, DoWear(ctx, o), "DoWear", o); }
bool Remove(PlayContext& ctx, Id o, Id) { return Verdict(ctx, DoRemove(ctx, o), "DoRemove", o); }

bool Create(PlayContext& ctx, Id o, Id) {
  MoveAway(ctx, o, ctx.Here());
  ctx.trace("DoCreate(", o, ") executed");
  return true;
}

bool Destroy(PlayContext& ctx, Id o, Id) {
  MoveAway(ctx, o, LocNotCreated);
  ctx.trace("DoDestroy(", o, ") executed");
  return true;
}

// The counters stay as they are, even when a carried object trades places with a worn one.
bool Swap(PlayContext& ctx, Id a, Id b) {
  GameObject* first = Object(ctx, a);
  GameObject* second = Object(ctx, b);
  if (first != nullptr && second != nullptr) std::swap(first->Location, second->Location);
  ctx.trace("DoSwap(", a, ",", b, ") executed");
  return true;
}

// Placing into the player's hands or onto the player does not raise the counters.
bool Place(PlayContext& ctx, Id number, Id to) {
  if (GameObject* o = Object(ctx, number); o != nullptr) {
    if (o->Location == LocCarried && to != LocCarried) Count(ctx, kFlagCarried, -1);
    if (o->Location == LocWorn && to != LocWorn) Count(ctx, kFlagWorn, -1);
    o->Location = to;
  }
  ctx.trace("DoPlace(", number, ",", to, ") executed");
  return true;
}

// PUTIN, TAKEOUT, EXAMINE and their AUTO forms AUTOP and AUTOT never stop the entry, whatever
// they print.
bool PutIn(PlayContext& ctx, Id o, Id c) {
  DoPutIn(ctx, o, c);
  ctx.trace("DoPutIn(", o, ",", c, ") executed");
  return true;
}

bool TakeOut(PlayContext& ctx, Id o, Id c) {
  DoTakeOut(ctx, o, c);
  ctx.trace("DoTakeOut(", o, ",", c, ") executed");
  return true;
}

bool Examine(PlayContext& ctx, Id o, Id) {
  DoExamine(ctx, o);
  ctx.trace("DoExamine(", o, ") Executed");
  return true;
}

bool Weight(PlayContext& ctx, Id flag, Id) {
  ctx.SetFlag(flag, std::min<std::int64_t>(CarriedWeight(ctx.project.objects), kNotFound));
  ctx.trace("DoWeight(", flag, ") executed");
  return true;
}

// Only worn objects fall; the counters stay as they are.
bool DropAll(PlayContext& ctx, Id, Id) {
  const Id here = ctx.Here();
  MGameObject& objects = ctx.project.objects;
  for (std::size_t pos = 0; pos < objects.ObjectCount(); ++pos) {
    GameObject& o = *objects.ObjectAt(pos);
    if (o.Location == LocWorn) o.Location = here;
  }
  ctx.trace("DropAll executed");
  return true;
}

bool AutoG(PlayContext& ctx, Id, Id) {
  return Verdict(ctx, ByPhrase(ctx, DoGet, kMsgNoneHere), "Autog");
}
bool AutoD(PlayContext& ctx, Id, Id) {
  return Verdict(ctx, ByPhrase(ctx, DoDrop, kMsgNoneHeld), "Autod");
}
bool AutoW(PlayContext& ctx, Id, Id) {
  return Verdict(ctx, ByPhrase(ctx, DoWear, kMsgNoneHeld), "Autow");
}
bool AutoR(PlayContext& ctx, Id, Id) {
  return Verdict(ctx, ByPhrase(ctx, DoRemove, kMsgNoneHeld), "Autor");
}
bool AutoE(PlayContext& ctx, Id, Id) {
  return Verdict(ctx, ByPhrase(ctx, DoExamine, kMsgNoneHere), "Autoe");
}

bool AutoP(PlayContext& ctx, Id c, Id) {
  ByPhrase(ctx, DoPutIn, kMsgNoneHere, c);
  ctx.trace("DoAutop(", c, ") executed");
  return true;
}

bool AutoT(PlayContext& ctx, Id c, Id) {
  ByPhrase(ctx, DoTakeOut, kMsgNoneHere, c);
  ctx.trace("DoAutot(", c, ") executed");
  return true;
}

}  // namespace

void RegisterObjectActions(Dispatcher& dispatcher) {
  constexpr OnFailure kStopsTurn = OnFailure::kFailDoneNewText;
  dispatcher.AddAction("GET", Get, kStopsTurn);
  dispatcher.AddAction("DROP", Drop, kStopsTurn);
  dispatcher.AddAction("WEAR", Wear, kStopsTurn);
  dispatcher.AddAction("REMOVE", Remove, kStopsTurn);
  dispatcher.AddAction("AUTOG", AutoG, kStopsTurn);
  dispatcher.AddAction("AUTOD", AutoD, kStopsTurn);
  dispatcher.AddAction("AUTOW", AutoW, kStopsTurn);
  dispatcher.AddAction("AUTOR", AutoR, kStopsTurn);
  dispatcher.AddAction("AUTOE", AutoE, OnFailure::kFail);
  dispatcher.AddAction("CREATE", Create);
  dispatcher.AddAction("DESTROY", Destroy);
  dispatcher.AddAction("SWAP", Swap);
  dispatcher.AddAction("PLACE", Place);
  dispatcher.AddAction("PUTIN", PutIn);
  dispatcher.AddAction("TAKEOUT", TakeOut);
  dispatcher.AddAction("EXAMINE", Examine);
  dispatcher.AddAction("WEIGHT", Weight);
  dispatcher.AddAction("DROPALL", DropAll);
  dispatcher.AddAction("AUTOP", AutoP);
  dispatcher.AddAction("AUTOT", AutoT);
}

}  // namespace fw
