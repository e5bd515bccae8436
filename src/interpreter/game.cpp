/*
 * Runs a game from its opening through each line the player enters. Open comes before the first
 * Edit1KeyUp, which processes the line and then reports whether play goes on, the window should
 * close or a new game has begun.
 */
#include "interpreter/game.h"

#include "interpreter/condact_groups.h"
#include "interpreter/game_start.h"
#include "interpreter/sentence_parser.h"
#include "interpreter/table_runner.h"

namespace fw {

Game::Game(Project& project, GameScreen& screen, PlayerQuestions& questions, RandomSource& random,
           Tracer trace)
    : ctx_(project, screen, questions, random, std::move(trace), dispatcher_) {
  RegisterAllCondacts(dispatcher_);
}

void Game::Open() {
  ctx_.state.EndGame = false;
  ctx_.state.PlayAgain = false;
  ctx_.screen.SetLineComplete(true);
  StartGame(ctx_);
  DescribeLocation(ctx_);
  ProcessActionTables(ctx_, kTableAfterInput, false);
  ShowPrompt(ctx_);
}

TurnEnd Game::Edit1KeyUp(int key, std::string& input) {
  if (key != kEnterKey || input.empty()) return TurnEnd::kIgnored;
  ctx_.screen.AddText(input, true);
  ProcessSentence(ctx_, input);
  // Counted after the sentence has run, so its tables still see the number of earlier turns.
  ctx_.SetFlag(kFlagTurns, ctx_.Flag(kFlagTurns) + 1);
  const bool ended = ctx_.state.EndGame;
  input.clear();
  ShowPrompt(ctx_);
  if (!ended) return TurnEnd::kPlayed;
  if (!ctx_.state.PlayAgain) return TurnEnd::kClose;
  // The restart runs no table 2.
  ctx_.state.EndGame = false;
  StartGame(ctx_);
  DescribeLocation(ctx_);
  ShowPrompt(ctx_);
  return TurnEnd::kRestarted;
}

}  // namespace fw
