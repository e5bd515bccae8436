#pragma once

#include <cstdint>

#include "core/ids.h"
#include "database/location_index.h"
#include "database/project.h"
#include "interpreter/flags.h"
#include "interpreter/game_screen.h"
#include "interpreter/play_state.h"
#include "interpreter/player_questions.h"
#include "interpreter/random_source.h"
#include "interpreter/tracer.h"
#include "interpreter/word_index.h"

namespace fw {

class Dispatcher;
class PlayObserver;

// Everything a game in play reads and changes, handed to every routine of the interpreter and to
// every condact handler. The front end's ports come in by reference; the game's own state
// (switches, flags, bulbs) lives here and is renewed at every game start.
struct PlayContext {
  PlayContext(Project& project, GameScreen& screen, PlayerQuestions& questions,
              RandomSource& random, Tracer trace, const Dispatcher& dispatcher)
      : project(project),
        screen(screen),
        questions(questions),
        random(random),
        trace(std::move(trace)),
        dispatcher(dispatcher) {
    words.Build(project.vocabulary);
    location_index.Build(project.locations);
  }
  PlayContext(const PlayContext&) = delete;
  PlayContext& operator=(const PlayContext&) = delete;

  Project& project;
  GameScreen& screen;
  PlayerQuestions& questions;
  RandomSource& random;
  Tracer trace;
  const Dispatcher& dispatcher;

  PlayState state;
  MGameFlags flags;
  MGameBulbs bulbs;
  WordIndex words;
  LocationIndex location_index;
  // The matching switch of the table whose entry is running; TABLE passes it on.
  bool matching = false;
  // How many table runs are under way, one inside the other.
  int table_depth = 0;
  // Who hears the game's steps (play_observer.h); nobody when null.
  PlayObserver* observer = nullptr;

  std::uint16_t Flag(std::int64_t n) const { return flags.Get(n); }
  void SetFlag(std::int64_t n, std::int64_t value) { flags.Set(n, value); }
  // The player's location.
  Id Here() const { return flags.Get(kFlagLocation); }

  // The words of the current phrase, as the parser left them in flags 16 to 22.
  Id Verb() const { return flags.Get(kFlagVerb); }
  Id Noun1() const { return flags.Get(kFlagNoun1); }
  Id Adjective1() const { return flags.Get(kFlagAdjective1); }
  Id Adverb() const { return flags.Get(kFlagAdverb); }
  Id Preposition() const { return flags.Get(kFlagPreposition); }
  Id Noun2() const { return flags.Get(kFlagNoun2); }
  Id Adjective2() const { return flags.Get(kFlagAdjective2); }
};

}  // namespace fw
