/*
 * Runs a game step by step: the opening and each typed line pass through RunStep, which carries
 * out a close requested while the step was running. When a game is recorded or replayed, it is
 * given the recorder's screen and questions in place of the direct ones, so Open and Close destroy
 * the game before the recorder.
 */
#include "interpreter/play_presenter.h"

#include "interpreter/input_rule.h"

#include <string>

namespace fw {

PlayPresenter::PlayPresenter(Project& project, const WidthMeasure& measure, RowCapacity capacity,
                             ScreenView& view, PlayerQuestions& questions, Tracer trace)
    : project_(project),
      screen_(measure, std::move(capacity)),
      questions_(questions),
      trace_(std::move(trace)) {
  screen_.SetView(&view);
}

// A close asked for while the step waited in a box ends the game after it.
template <typename Step>
TurnEnd PlayPresenter::RunStep(Step&& step) {
  in_step_ = true;
  TurnEnd end = step();
  // Cleared before Close, which would otherwise only set close_after_step_ again and leave the
  // game open.
  in_step_ = false;
  if (close_after_step_) end = TurnEnd::kClose;
  if (end == TurnEnd::kClose) Close();
  return end;
}

TurnEnd PlayPresenter::Open() {
  if (in_step_) return TurnEnd::kIgnored;
  game_.reset();
  FinishRecord();
  RandomSource* random = random_;
  const bool replaying = replay_settings_.has_value();
  // A replay brings its own seed, so it counts even after UseRandom; without one, a source set
  // there rules out both seeding and recording.
  const bool own_chances = random_ == &clock_random_ || replaying;
  if (own_chances && (seed_ || replaying || record_sink_)) {
    ReplaySettings settings{.seed = seed_ ? *seed_ : ClockSeed(), .width = kRecordWidth};
    // Replay settings override seed_ and are used up here, so the following opening returns to
    // seed_ or the clock.
    if (replay_settings_) settings = *replay_settings_;
    replay_settings_.reset();
    random = &seeded_.emplace(settings.seed);
    if (record_sink_ || replaying) {
      recorder_ = std::make_unique<GameRecorder>(screen_, questions_, settings);
      if (replaying) recorder_->AnswerFrom(&replay_lines_);
    }
  }
  GameScreen& screen = recorder_ ? recorder_->Screen() : screen_;
  PlayerQuestions& questions = recorder_ ? recorder_->Questions() : questions_;
  // A new game for every opening: the vocabulary may have changed since the last one.
  game_ = std::make_unique<Game>(project_, screen, questions, *random, trace_);
  game_->Context().observer = observer_;
  return RunStep([this] {
    game_->Open();
    return TurnEnd::kPlayed;
  });
}

TurnEnd PlayPresenter::Turn(std::string_view line) {
  if (!game_ || in_step_ || line.empty()) return TurnEnd::kIgnored;
  if (recorder_) recorder_->Typed(line);
  return Play(line);
}

TurnEnd PlayPresenter::Play(std::string_view line) {
  return RunStep([this, line] {
    input_.assign(line);
    return game_->Edit1KeyUp(kEnterKey, input_);
  });
}

bool PlayPresenter::Close() {
  if (in_step_) {
    close_after_step_ = true;
    return false;
  }
  game_.reset();
  FinishRecord();
  close_after_step_ = false;
  return true;
}

TurnEnd PlayPresenter::OpenReplaying(const ReplaySettings& settings,
                                     const std::vector<std::string>& lines) {
  if (in_step_) return TurnEnd::kIgnored;
  replay_settings_ = settings;
  replay_lines_.assign(lines.begin(), lines.end());
  TurnEnd end = Open();
  // A box can take lines from the same queue during Play: if the first of three lines opens a box
  // that takes the second, the third becomes the next Enter.
  while (end != TurnEnd::kClose && !replay_lines_.empty()) {
    const std::string line = std::move(replay_lines_.front());
    replay_lines_.pop_front();
    if (recorder_) recorder_->TypedAsKept(line);
    // A line that fails conversion or comes out empty has reached the recorder but runs no turn.
    const std::expected<std::string, Error> field = FieldText(line);
    if (field && !field->empty() && game_) end = Play(*field);
  }
  // Detached before the queue is cleared, so later boxes no longer draw on it.
  if (recorder_) recorder_->AnswerFrom(nullptr);
  replay_lines_.clear();
  return end == TurnEnd::kIgnored ? TurnEnd::kPlayed : end;
}

void PlayPresenter::FinishRecord() {
  if (!recorder_) return;
  RecordedGame record = recorder_->Finish();
  recorder_.reset();
  if (record_sink_) record_sink_(std::move(record));
}

}  // namespace fw
