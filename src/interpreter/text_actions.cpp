// Handlers for messages, object lists, colours, the key box and the beep.
#include <array>
#include <string>

#include "core/str.h"
#include "database/int_messages.h"
#include "database/objects.h"
#include "interpreter/condact_groups.h"
#include "interpreter/play_context.h"
#include "interpreter/play_observer.h"
#include "interpreter/screen_rows.h"
#include "interpreter/text_output.h"

namespace fw {
namespace {

constexpr Id kAlsoSeeMessage = 2;
constexpr Id kCarryingMessage = 7;
constexpr Id kWearingMessage = 8;
constexpr Id kNothingMessage = 9;
constexpr Id kPressKeyMessage = 14;
constexpr Id kTakenMessage = 15;
constexpr Id kTurnMessage = 16;
constexpr Id kPluralMessage = 17;
constexpr Id kFullStopMessage = 18;
constexpr Id kScoredMessage = 19;
constexpr Id kPercentMessage = 20;

constexpr std::string_view kKeyBoxTitle = "FBW";

// Colour n of BG and FG; 0 and every number past the table are white.
constexpr std::array<Rgb, 16> kColours = {{
    {255, 255, 255},  // 0: white
    {0, 0, 0},        // black
    {128, 0, 0},      // maroon
    {0, 128, 0},      // green
    {128, 128, 0},    // olive
    {0, 0, 128},      // navy
    {128, 0, 128},    // purple
    {0, 128, 128},    // teal
    {128, 128, 128},  // gray
    {192, 192, 192},  // silver
    {255, 0, 0},      // red
    {0, 255, 0},      // lime
    {255, 255, 0},    // yellow
    {0, 0, 255},      // blue
    {255, 0, 255},    // fuchsia
    {0, 255, 255},    // aqua
}};

Rgb ColourNumbered(Id n) { return n < kColours.size() ? kColours[n] : kColours[0]; }

std::string IntText(const PlayContext& ctx, Id n) {
  return ctx.project.int_messages.GetMessageText(n);
}

// A message deleted after the entry was compiled prints the same not-found text as a missing
// internal message, so the author sees which number the entry still names. A message that
// exists is printed from where it is stored.
void PrintMessage(PlayContext& ctx, Id n, bool ends_line) {
  const GameMessages& messages = ctx.project.messages;
  const std::size_t pos = messages.FindMessage(n);
  if (pos == kNotFound) {
    ctx.screen.AddText(MessageNotFoundText(n), ends_line);
  } else {
    ctx.screen.AddText(messages.At(pos).text, ends_line);
    if (ctx.observer != nullptr) ctx.observer->MessagePrinted(n);
  }
}

// Prints the ShortName of every object at `location` (the invisible ones only when asked), one
// per row; answers how many.
template <typename BeforeFirst>
int ListObjectsAt(PlayContext& ctx, Id location, bool with_invisible, BeforeFirst before_first) {
  int listed = 0;
  for (const GameObject& object : ctx.project.objects.All()) {
    if (object.Location != location || (object.Invisible && !with_invisible)) continue;
    if (listed++ == 0) before_first();
    ctx.screen.AddText(object.ShortName, true);
  }
  return listed;
}

void ListHeld(PlayContext& ctx, Id counter_flag, Id location) {
  if (ctx.Flag(counter_flag) == 0) {
    DoIntMess(ctx, kNothingMessage);
  } else {
    ListObjectsAt(ctx, location, true, [] {});
  }
}

bool Turns(PlayContext& ctx, Id, Id) {
  const Id turns = ctx.Flag(kFlagTurns);
  std::string line = IntText(ctx, kTakenMessage) + Str(turns) + IntText(ctx, kTurnMessage);
  if (turns != 1) line += IntText(ctx, kPluralMessage);
  line += IntText(ctx, kFullStopMessage);
  ctx.screen.AddText(line, true);
  ctx.trace("Turns executed");
  return true;
}

bool Score(PlayContext& ctx, Id, Id) {
  ctx.screen.AddText(
      IntText(ctx, kScoredMessage) + Str(ctx.Flag(kFlagScore)) + IntText(ctx, kPercentMessage),
      true);
  ctx.trace("Score executed");
  return true;
}

bool Cls(PlayContext& ctx, Id, Id) {
  ctx.screen.Cls();
  ctx.trace("CLS executed");
  return true;
}

bool NewLine(PlayContext& ctx, Id, Id) {
  ctx.screen.AddText(ScreenRows::kNewlineMarker, true);
  ctx.trace("NewLine executed");
  return true;
}

bool ListObj(PlayContext& ctx, Id, Id) {
  ListObjectsAt(ctx, ctx.Here(), false, [&ctx] { DoIntMess(ctx, kAlsoSeeMessage); });
  ctx.trace("ListObj executed");
  return true;
}

// "nothing" or the list follows the counters, not what is found.
bool Inven(PlayContext& ctx, Id, Id) {
  DoIntMess(ctx, kCarryingMessage);
  ListHeld(ctx, kFlagCarried, LocCarried);
  DoIntMess(ctx, kWearingMessage);
  ListHeld(ctx, kFlagWorn, LocWorn);
  ctx.trace("Inven executed");
  return true;
}

bool AnyKey(PlayContext& ctx, Id, Id) {
  ctx.questions.ShowKeyBox(kKeyBoxTitle, IntText(ctx, kPressKeyMessage));
  ctx.trace("AnyKey executed");
  return true;
}

// Leaves the row open so that a following MES or MESSAGE continues it.
bool DoPrint(PlayContext& ctx, Id flag, Id) {
  ctx.screen.AddText(Str(ctx.Flag(flag)), false);
  ctx.trace("DoPrint(", flag, ") executed");
  return true;
}

bool DoMes(PlayContext& ctx, Id n, Id) {
  PrintMessage(ctx, n, false);
  ctx.trace("DoMes(", n, ") executed");
  return true;
}

bool DoMessage(PlayContext& ctx, Id n, Id) {
  PrintMessage(ctx, n, true);
  ctx.trace("DoMessage(", n, ") executed");
  return true;
}

bool IntMess(PlayContext& ctx, Id n, Id) {
  DoIntMess(ctx, n);
  ctx.trace("DoIntMess(", n, ") executed");
  return true;
}

bool DoBG(PlayContext& ctx, Id n, Id) {
  ctx.screen.SetBackground(ColourNumbered(n));
  ctx.trace("DoBG(", n, ") executed");
  return true;
}

bool DoFG(PlayContext& ctx, Id n, Id) {
  ctx.screen.SetForeground(ColourNumbered(n));
  ctx.trace("DoFG(", n, ") executed");
  return true;
}

bool DoListAt(PlayContext& ctx, Id location, Id) {
  if (ListObjectsAt(ctx, location, false, [] {}) == 0) DoIntMess(ctx, kNothingMessage);
  ctx.trace("DoListAt(", location, ") executed");
  return true;
}

// The pause was only ever a busy loop too short to be seen, with nothing redrawn meanwhile:
// leaving it out changes nothing the player can tell.
bool DoPause(PlayContext& ctx, Id n, Id) {
  ctx.trace("DoPause(", n, ") executed");
  return true;
}

// Both data items are ignored: the system's alert sound has no pitch or length.
bool DoBeep(PlayContext& ctx, Id, Id) {
  ctx.screen.Beep();
  ctx.trace("DoBeep executed");
  return true;
}

}  // namespace

// DESC steers the table runner and lives with the control actions.
void RegisterTextActions(Dispatcher& dispatcher) {
  dispatcher.AddAction("TURNS", Turns);
  dispatcher.AddAction("SCORE", Score);
  dispatcher.AddAction("CLS", Cls);
  dispatcher.AddAction("NEWLINE", NewLine);
  dispatcher.AddAction("LISTOBJ", ListObj);
  dispatcher.AddAction("INVEN", Inven);
  dispatcher.AddAction("ANYKEY", AnyKey);
  dispatcher.AddAction("PRINT", DoPrint);
  dispatcher.AddAction("MES", DoMes);
  dispatcher.AddAction("MESSAGE", DoMessage);
  dispatcher.AddAction("INTMESS", IntMess);
  dispatcher.AddAction("BG", DoBG);
  dispatcher.AddAction("FG", DoFG);
  dispatcher.AddAction("LISTAT", DoListAt);
  dispatcher.AddAction("PAUSE", DoPause);
  dispatcher.AddAction("BEEP", DoBeep);
}

}  // namespace fw
