// The actions that steer the table runner: DONE, NOTDONE, NEWTEXT, DESC, END and TABLE.
#include "interpreter/condact_groups.h"
#include "interpreter/game_start.h"
#include "interpreter/play_context.h"
#include "interpreter/table_runner.h"

namespace fw {
namespace {

constexpr Id kGameOverMessage = 11;
constexpr Id kPlayAgainMessage = 12;

bool Desc(PlayContext& ctx, Id, Id) {
  DescribeLocation(ctx);
  ctx.state.Done = true;
  ctx.state.NewText = true;
  ctx.trace("Desc executed - new location is true");
  return true;
}

bool Done(PlayContext& ctx, Id, Id) {
  ctx.state.Done = true;
  ctx.trace("Done executed - done is true");
  return true;
}

// Fails, so the entry stops, and sets Done, so the table stops too.
bool NotDone(PlayContext& ctx, Id, Id) {
  ctx.state.Done = true;
  ctx.trace("NotDone executed - done and fail are true");
  return false;
}

// Fails so that the entry stops at once; the play window restarts or closes after the line.
bool End(PlayContext& ctx, Id, Id) {
  ctx.state.PlayAgain = false;
  const MGameIntMessage& messages = ctx.project.int_messages;
  const std::string text = messages.GetMessageText(kGameOverMessage) + "\r\n" +
                           messages.GetMessageText(kPlayAgainMessage);
  const bool again = ctx.questions.AskYesNo("END", text);
  ctx.state.EndGame = true;
  ctx.state.PlayAgain = again;
  return false;
}

bool NewText(PlayContext& ctx, Id, Id) {
  ctx.state.NewText = true;
  ctx.trace("NewText executed - newtext is true");
  return true;
}

// The called table leaves Done, NewText and EndGame for the calling entry to act on.
bool Table(PlayContext& ctx, Id table, Id) {
  const bool matching = ctx.matching;
  ctx.trace("Executing Table(", table, ",", matching ? "TRUE" : "FALSE", ")");
  ProcessActionTables(ctx, table, matching);
  return true;
}

}  // namespace

void RegisterControlActions(Dispatcher& dispatcher) {
  dispatcher.AddAction("DESC", Desc);
  dispatcher.AddAction("DONE", Done);
  dispatcher.AddAction("NOTDONE", NotDone, OnFailure::kFail);
  dispatcher.AddAction("END", End, OnFailure::kFail);
  dispatcher.AddAction("NEWTEXT", NewText);
  dispatcher.AddAction("TABLE", Table);
}

}  // namespace fw
