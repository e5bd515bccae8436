// One turn of play: a two-word command that walks table 3 (50 entries, the last one fitting) and
// prints one message, on a project of 1000 words; with the trace off and on.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench_game.h"
#include "core/str.h"
#include "core/trace_sink.h"
#include "database/condacts.h"
#include "database/project.h"
#include "interpreter/game.h"
#include "interpreter/row_screen.h"

namespace fw {
namespace {

constexpr int kWords = 1000;
constexpr int kEntries = 50;
constexpr Id kGet = 5;
constexpr Id kLamp = 20;
constexpr int kMessageCode = CodeOf("MESSAGE");
constexpr int kDoneCode = CodeOf("DONE");

// The 1000 words are 998 generated ones plus GET and LAMP.
std::unique_ptr<Project> TurnProject() {
  auto project = bench::ProjectWithDefaultMessages();
  for (int n = 0; n < kWords - 2; ++n) {
    // Values run from 100 to 1097, clear of kGet (5) and kLamp (20), so no generated word is a
    // synonym of the typed ones.
    project->vocabulary.Append(
        MGameVocab{Str("W", n), n % 2 == 0 ? kVerb : kNoun, static_cast<Id>(100 + n)});
    // Reached once, at n = 500, which puts the two typed words in the middle of the vocabulary
    // rather than at either end.
    if (n == kWords / 2) {
      project->vocabulary.Append(MGameVocab{"GET", kVerb, kGet});
      project->vocabulary.Append(MGameVocab{"LAMP", kNoun, kLamp});
    }
  }
  project->locations.Append(MGameLocation{1, "You are in a small room.", {}});
  project->settings.StartLocation = 1;
  project->messages.Append(MGameMessage{1, "You see nothing special about it."});
  MGameTable table{{}, 3};
  // These 49 entries take verbs 200 to 248. GET is 5, so none of them fits and the walk has to
  // reach the entry appended after the loop.
  for (int e = 0; e < kEntries - 1; ++e) {
    table.Table.push_back(
        MGameTableEntry{{{kMessageCode, 1, 0}, {kDoneCode, 0, 0}}, static_cast<Id>(200 + e), 0});
  }
  table.Table.push_back(MGameTableEntry{{{kMessageCode, 1, 0}, {kDoneCode, 0, 0}}, kGet, kLamp});
  project->tables.AddTable(std::move(table));
  return project;
}

// Keeps what a debug view would: the newest line.
class LastLine final : public TraceSink {
 public:
  // Copies the characters, so the kept line does not depend on the caller's buffer.
  void AddText(std::string_view line) override { last_.assign(line); }

 private:
  std::string last_;
};

void BM_Turn(benchmark::State& state) {
  const bool tracing = state.range(0) != 0;
  const std::unique_ptr<Project> project = TurnProject();
  const CharacterMeasure measure(80);
  RowScreen screen(measure, [] { return 25; });
  bench::NoAnswers questions;
  SeededRandom random(1);
  LastLine sink;
  Game game(*project, screen, questions, random, Tracer(sink, [tracing] { return tracing; }));
  // Opened before the loop, so the start of the game is not timed.
  game.Open();
  std::string input;
  for (auto _ : state) {
    // Set again each turn, so every iteration enters the same command whatever the call does to
    // the string.
    input = "GET LAMP";
    benchmark::DoNotOptimize(game.Edit1KeyUp(kEnterKey, input));
  }
  state.SetLabel(tracing ? "trace on" : "trace off");
}
// The argument is read as state.range(0): 0 runs with the trace off, 1 with it on.
BENCHMARK(BM_Turn)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
