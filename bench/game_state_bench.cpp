// The game's state view reads the whole state after every turn: on a maximal project, 65500
// objects' places and the 65500 bulbs, compared with the reading before.

#include <benchmark/benchmark.h>

#include <memory>

#include "bench_game.h"
#include "database/project.h"
#include "interpreter/game_state.h"
#include "interpreter/play_presenter.h"
#include "max_project.h"

namespace fw {
namespace {

void BM_ReadGameState(benchmark::State& state) {
  auto project = std::make_unique<Project>(".", Access::kReadOnly);
  bench::FillMaximalProject(*project);
  const CharacterMeasure measure(80);
  ScreenView view;
  bench::NoAnswers questions;
  PlayPresenter play(
      *project, measure, [] { return 25; }, view, questions);
  play.UseSeed(1);
  play.Open();
  GameStateSnapshot before = ReadGameState(*play.State(), {100, 200}, nullptr);
  for (auto _ : state) {
    GameStateSnapshot after = ReadGameState(*play.State(), {100, 200}, &before);
    benchmark::DoNotOptimize(after);
    before = std::move(after);
  }
}
BENCHMARK(BM_ReadGameState)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
