#include "interpreter/game_start.h"

#include "interpreter/play_observer.h"
#include "interpreter/screen_rows.h"
#include "interpreter/table_runner.h"

namespace fw {
namespace {

constexpr Id kPromptMessage = 3;

}  // namespace

void StartGame(PlayContext& ctx) {
  ctx.flags = MGameFlags();
  ctx.bulbs = MGameBulbs();
  ctx.words.Build(ctx.project.vocabulary);
  ctx.SetFlag(kFlagLocation, ctx.project.settings.StartLocation);
  ctx.screen.Cls();
  MGameObject& objects = ctx.project.objects;
  for (std::size_t pos = 0; pos < objects.ObjectCount(); ++pos) {
    GameObject& object = *objects.ObjectAt(pos);
    if (object.StartLoc == LocCarried) ctx.SetFlag(kFlagCarried, ctx.Flag(kFlagCarried) + 1);
    if (object.StartLoc == LocWorn) ctx.SetFlag(kFlagWorn, ctx.Flag(kFlagWorn) + 1);
    object.Location = object.StartLoc;
  }
  if (ctx.observer != nullptr) ctx.observer->GameStarted(ctx);
}

void DescribeLocation(PlayContext& ctx) {
  const Id here = ctx.Here();
  const std::size_t pos = ctx.location_index.Find(here);
  if (pos == kNotFound) {
    // An exit or GOTO may lead to a number no location has: nothing to print, but table 1 still
    // runs, so a game can describe such a place itself.
    ctx.trace("DescribeLocation: no location ", here);
  } else {
    ctx.screen.AddText(ctx.project.locations.At(pos).text, true);
    if (ctx.observer != nullptr) ctx.observer->LocationDescribed(here);
  }
  ProcessActionTables(ctx, kTableBeforeInput, false);
}

void ShowPrompt(PlayContext& ctx) {
  ctx.screen.AddText(ScreenRows::kNewlineMarker, true);
  ctx.screen.AddText(ctx.project.int_messages.GetMessageText(kPromptMessage), true);
}

}  // namespace fw
