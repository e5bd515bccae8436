// The live game pane's replay after an edit: 200 typed lines of the sample played again from the
// opening and compared with the session before, as after every edit, undo and redo; and the
// same on a maximal project, where the pane replays off the GUI thread.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>

#include "database/change_set.h"
#include "database/change_tracker.h"
#include "database/project.h"
#include "interpreter/live_game.h"
#include "max_project.h"
#include "project_loader.h"

namespace fw {
namespace {

constexpr int kTypedLines = 200;

// The storm ends the sample's game after some turns; every time, the player plays again.
class PlayAgain final : public PlayerQuestions {
 public:
  bool AskYesNo(std::string_view, std::string_view) override { return true; }
  void ShowKeyBox(std::string_view, std::string_view) override {}
};

// The walkthrough's commands up to the lens, over and over.
constexpr std::array<std::string_view, 26> kCommands = {"HELP",
                                                        "NORTH",
                                                        "READ LOGBOOK",
                                                        "GET COAT",
                                                        "WEAR COAT",
                                                        "INVENTORY",
                                                        "SOUTH",
                                                        "EAST",
                                                        "GET LANTERN",
                                                        "EXAMINE BOAT",
                                                        "GET TIN",
                                                        "EXAMINE TIN",
                                                        "TAKE MATCHES FROM TIN",
                                                        "LIGHT LANTERN",
                                                        "SCORE",
                                                        "WEST",
                                                        "NORTH",
                                                        "DOWN",
                                                        "GET BARREL",
                                                        "GET CAN",
                                                        "UP",
                                                        "UP",
                                                        "DROP CAN",
                                                        "LOOK",
                                                        "DOWN",
                                                        "DOWN"};

// The game played for 200 lines, then the edit that each replay follows: a message's text,
// changed and changed back in turn.
void ReplayAfterEdits(benchmark::State& state, Project& project, Id message_pos) {
  LiveGame live;
  live.Load(project);
  live.NewGame(1);
  PlayAgain again;
  live.SetQuestions(&again);
  for (int n = 0; n < kTypedLines; ++n) live.Turn(kCommands[n % kCommands.size()]);
  live.SetQuestions(nullptr);
  ChangeTracker tracker(project);
  project.messages.At(message_pos).text += " (changed)";
  const ChangeSet edit = tracker.TakeChanges(project);
  const ChangeSet undo = Reversed(edit);
  bool undone = true;
  for (auto _ : state) {
    live.Apply(undone ? edit : undo);
    undone = !undone;
    live.Replay();
    benchmark::DoNotOptimize(live.Notes());
  }
  state.counters["typed"] = static_cast<double>(live.Typed().size());
  state.counters["rows"] = static_cast<double>(live.Rows().size());
  state.counters["notes"] = static_cast<double>(live.Notes().size());
}

void BM_SampleReplay(benchmark::State& state) {
  play::StderrPrompter prompter(stderr);
  const std::unique_ptr<Project> project = play::LoadForPlay(FW_SAMPLE_DIR, prompter);
  // The storm's warnings: a message every game prints.
  ReplayAfterEdits(state, *project, 0);
}
BENCHMARK(BM_SampleReplay)->Unit(benchmark::kMillisecond);

void BM_MaximalReplay(benchmark::State& state) {
  auto project = std::make_unique<Project>(".", Access::kReadOnly);
  bench::FillMaximalProject(*project);
  ReplayAfterEdits(state, *project, 0);
}
BENCHMARK(BM_MaximalReplay)->Unit(benchmark::kMillisecond)->Iterations(5);

// What the pane's first reading of a maximal project costs the GUI thread: the copy of it.
void BM_MaximalCopy(benchmark::State& state) {
  auto project = std::make_unique<Project>(".", Access::kReadOnly);
  bench::FillMaximalProject(*project);
  for (auto _ : state) {
    Project copy = LiveGame::CopyOf(*project);
    benchmark::DoNotOptimize(copy);
  }
}
BENCHMARK(BM_MaximalCopy)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
