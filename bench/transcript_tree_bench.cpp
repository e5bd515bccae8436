// The transcripts pane's "Run all": 100 transcripts of 1000 turns each, all sharing their first
// 500 and branching off one by one after that, read into one tree and replayed headless; and the
// same with what they reach measured and reported, as Run all and --coverage do.

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "bench_game.h"
#include "core/str.h"
#include "database/condacts.h"
#include "database/project.h"
#include "interpreter/coverage_recorder.h"
#include "interpreter/coverage_report.h"
#include "interpreter/transcript_keep.h"
#include "interpreter/transcript_replay.h"
#include "interpreter/transcript_tree.h"

namespace fw {
namespace {

constexpr int kTranscripts = 100;
constexpr int kTurns = 1000;
constexpr int kShared = 500;

// Two rooms, north and south of each other, and a lamp to look at.
std::unique_ptr<Project> TwoRooms() {
  auto project = bench::ProjectWithDefaultMessages();
  project->vocabulary.Append(MGameVocab{"NORTH", kNoun, 1});
  project->vocabulary.Append(MGameVocab{"SOUTH", kNoun, 3});
  project->vocabulary.Append(MGameVocab{"EXAMINE", kVerb, 8});
  project->vocabulary.Append(MGameVocab{"LAMP", kNoun, 20});
  MGameLocation hall{1, "You are in the hall, a long room with a worn carpet and a lamp.", {}};
  hall.Exits[0] = 2;
  MGameLocation kitchen{2, "You are in the kitchen. A kettle sings on the stove.", {}};
  kitchen.Exits[2] = 1;
  project->locations.Append(hall);
  project->locations.Append(kitchen);
  project->settings.StartLocation = 1;
  project->messages.Append(MGameMessage{1, "A brass lamp, polished until it shines."});
  MGameTable table{{}, 3};
  table.Table.push_back(
      MGameTableEntry{{{FindCondAct("MESSAGE"), 1, 0}, {FindCondAct("DONE"), 0, 0}}, 8, 20});
  project->tables.AddTable(std::move(table));
  return project;
}

// A project folder holding the transcripts, removed at the end.
class TranscriptFolder {
 public:
  explicit TranscriptFolder(Project& project)
      : dir_(std::filesystem::temp_directory_path() / Str("fw_transcript_bench_", ::getpid())) {
    const std::vector<std::string> moves = {"NORTH", "EXAMINE LAMP", "SOUTH", "EXAMINE LAMP"};
    for (int t = 0; t < kTranscripts; ++t) {
      Transcript typed;
      for (int i = 0; i < kTurns; ++i) {
        const int offset = i < kShared + t ? 0 : 1;  // each leaves the others at its own turn
        typed.inputs.push_back(moves[static_cast<std::size_t>(i + offset) % moves.size()]);
      }
      const auto kept =
          KeepTranscript(dir_, Str("walk ", t), {}, ReplayTranscript(project, typed, {}));
      if (!kept) std::abort();
    }
  }
  ~TranscriptFolder() { std::filesystem::remove_all(dir_); }
  const std::filesystem::path& path() const { return dir_; }

 private:
  std::filesystem::path dir_;
};

void BM_RunAll(benchmark::State& state) {
  const std::unique_ptr<Project> project = TwoRooms();
  const TranscriptFolder folder(*project);
  std::size_t nodes = 0;
  for (auto _ : state) {
    TranscriptTree tree = TranscriptTree::Load(folder.path());
    tree.RunAll(*project);
    nodes = tree.Nodes().size();
    benchmark::DoNotOptimize(tree);
  }
  state.counters["tree_turns"] = static_cast<double>(nodes);
}
BENCHMARK(BM_RunAll)->Unit(benchmark::kMillisecond);

void BM_RunAllWithCoverage(benchmark::State& state) {
  const std::unique_ptr<Project> project = TwoRooms();
  const TranscriptFolder folder(*project);
  std::size_t entries_run = 0;
  for (auto _ : state) {
    TranscriptTree tree = TranscriptTree::Load(folder.path());
    CoverageRecorder recorder(*project);
    tree.RunAll(*project, &recorder);
    const CoverageReport report = MakeCoverageReport(*project, recorder);
    entries_run = report.entries.reached;
    benchmark::DoNotOptimize(report);
  }
  state.counters["entries_run"] = static_cast<double>(entries_run);
}
BENCHMARK(BM_RunAllWithCoverage)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
