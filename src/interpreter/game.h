#pragma once

#include <string>

#include "database/project.h"
#include "interpreter/dispatcher.h"
#include "interpreter/play_context.h"

namespace fw {

inline constexpr int kEnterKey = 13;

// How a key release in the input field ended.
enum class TurnEnd {
  kIgnored,    // not Enter, or nothing typed: nothing happened
  kPlayed,     // the line ran; waiting for the next one
  kRestarted,  // END ran and the player chose to play again: a fresh game is waiting for input
  kClose,      // END ran and the player declined: the front end closes the play window
};

// A game in play: the dispatcher with every condact handler, the play context, and the opening
// and turn of the play window, which a front end calls from its own events.
class Game {
 public:
  Game(Project& project, GameScreen& screen, PlayerQuestions& questions, RandomSource& random,
       Tracer trace = Tracer());
  Game(const Game&) = delete;
  Game& operator=(const Game&) = delete;

  // The window has just opened: a new game, the first description, table 2 and the prompt.
  void Open();
  // A key released in the input field. On Enter with text, runs the line and empties `input`.
  TurnEnd Edit1KeyUp(int key, std::string& input);

  PlayContext& Context() { return ctx_; }
  const PlayContext& Context() const { return ctx_; }
  // Handlers may be added or replaced before or between turns.
  Dispatcher& GetDispatcher() { return dispatcher_; }

 private:
  Dispatcher dispatcher_;
  PlayContext ctx_;
};

}  // namespace fw
