#include "interpreter/play_presenter.h"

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
  in_step_ = false;
  if (close_after_step_) end = TurnEnd::kClose;
  if (end == TurnEnd::kClose) Close();
  return end;
}

TurnEnd PlayPresenter::Open() {
  if (in_step_) return TurnEnd::kIgnored;
  // A new game for every opening: the vocabulary may have changed since the last one.
  game_ = std::make_unique<Game>(project_, screen_, questions_, *random_, trace_);
  return RunStep([this] {
    game_->Open();
    return TurnEnd::kPlayed;
  });
}

TurnEnd PlayPresenter::Turn(std::string_view line) {
  if (!game_ || in_step_ || line.empty()) return TurnEnd::kIgnored;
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
  close_after_step_ = false;
  return true;
}

}  // namespace fw
