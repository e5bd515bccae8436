#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "database/project.h"
#include "interpreter/game.h"
#include "interpreter/game_recorder.h"
#include "interpreter/play_context.h"
#include "interpreter/player_questions.h"
#include "interpreter/random_source.h"
#include "interpreter/row_screen.h"
#include "interpreter/screen_view.h"
#include "interpreter/tracer.h"
#include "interpreter/word_wrap.h"

namespace fw {

// A game's life in the play window, the same for every front end that plays one (the desktop's
// play window, the terminal player, the web page): it owns the game screen's rows and a game from
// each opening until the player declines to play again. The front end gives the measure the rows
// are wrapped by, R, a view that hears of the rows, colours and beeps, and the boxes' questions; it
// calls Open when the window opens, Turn when Enter is pressed with a line, and Close when it is
// asked to close the window.
//
//     PlayPresenter play(project, CharacterMeasure(80), [] { return 25; }, view, questions);
//     play.Open();
//     if (play.Turn("OPEN DOOR") == TurnEnd::kClose) ...  // the player declined to play again
class PlayPresenter {
 public:
  // The measure and the ports must outlive the presenter.
  PlayPresenter(Project& project, const WidthMeasure& measure, RowCapacity capacity,
                ScreenView& view, PlayerQuestions& questions, Tracer trace = Tracer());
  PlayPresenter(const PlayPresenter&) = delete;
  PlayPresenter& operator=(const PlayPresenter&) = delete;

  // The game's chances from the next opening on (the time of day's by default); the source must
  // outlive the games.
  void UseRandom(RandomSource& random) {
    random_ = &random;
    seed_.reset();
  }
  // The game's chances from a generator seeded with `seed` afresh at every opening.
  void UseSeed(std::uint32_t seed) {
    random_ = &clock_random_;
    seed_ = seed;
  }
  // From the next opening on, every game is recorded as a transcript holds it (rows wrapped at
  // kRecordWidth characters), and the record goes to `sink` when the game closes or the next
  // opening starts a new one. A record replays only with the seed it was played with, so a game
  // recorded without UseSeed draws its chances from a seed taken from the clock at the opening;
  // a game drawing from a source of the front end's own (UseRandom) is not recorded.
  void RecordGames(std::function<void(RecordedGame)> sink) { record_sink_ = std::move(sink); }
  static constexpr int kRecordWidth = 80;
  // Opens a new game drawing its chances from the settings' seed and plays the typed lines (UTF-8,
  // as a transcript holds them) as the terminal player would: each line is one Enter in the input
  // field, or the answer of a box that waits. The player goes on by hand from there; the record
  // keeps the lines as they were given, its rows wrapped at the settings' width.
  TurnEnd OpenReplaying(const ReplaySettings& settings, const std::vector<std::string>& lines);
  // The game in play, and every game from the next opening on, tells `observer` its steps
  // (nobody when null); the observer must outlive the games.
  void Observe(PlayObserver* observer) {
    observer_ = observer;
    if (game_) game_->Context().observer = observer;
  }
  // Rows are wrapped by this measure from the next print on (the screen's font or width changed).
  void SetMeasure(const WidthMeasure& measure) { screen_.SetMeasure(measure); }

  // The window has just opened: a new game, whatever state the last one was left in, with its
  // first description, table 2 and the prompt. kClose when a close was asked for meanwhile.
  TurnEnd Open();
  // Enter in the input field with `line` as the field holds it (capitals, Windows-1252). Ignored
  // when the line is empty, no game is open or a step of the game is still running. On kClose
  // the game is over and the front end closes the window.
  TurnEnd Turn(std::string_view line);
  // The front end is asked to close the window. True when it may close now, which ends the game;
  // false while a step of the game runs (it waits in a box): the close comes after the step,
  // which then ends in kClose.
  bool Close();

  bool InPlay() const { return game_ != nullptr; }
  // The screen's rows and colours, which stay from one opening to the next until a game's start
  // clears the rows.
  const RowScreen& Screen() const { return screen_; }
  // The game in play, to read its state (flags, bulbs, switches, the project's objects);
  // nullptr when no game is open.
  const PlayContext* State() const { return game_ ? &game_->Context() : nullptr; }
  Game* CurrentGame() { return game_.get(); }
  // The recorded session of the game in play, its last row included, between steps or while a
  // box waits; nullptr when the game is not recorded or none is open.
  const std::vector<std::string>* Session() {
    return recorder_ ? &recorder_->SessionSoFar() : nullptr;
  }

 private:
  // Runs a step that may wait in a box; a close asked for meanwhile ends the game after it.
  template <typename Step>
  TurnEnd RunStep(Step&& step);
  // One Enter in the input field with the line, which the caller has recorded already.
  TurnEnd Play(std::string_view line);
  // The game that has just ended goes to the record sink.
  void FinishRecord();

  Project& project_;
  RowScreen screen_;
  PlayerQuestions& questions_;
  Tracer trace_;
  ClockRandom clock_random_;
  RandomSource* random_ = &clock_random_;
  std::optional<std::uint32_t> seed_;
  std::optional<SeededRandom> seeded_;
  std::function<void(RecordedGame)> record_sink_;
  std::unique_ptr<GameRecorder> recorder_;
  std::optional<ReplaySettings> replay_settings_;  // the next opening's, once
  std::deque<std::string> replay_lines_;
  std::unique_ptr<Game> game_;
  PlayObserver* observer_ = nullptr;
  std::string input_;  // the line of the turn, as the game takes it
  bool in_step_ = false;
  bool close_after_step_ = false;
};

}  // namespace fw
