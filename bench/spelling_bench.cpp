// The spelling and the counts: on the sample game, on the maximal project (65500 of every
// record), and on one whose 65500 messages each hold a misspelling of their own, the worst case
// for the dictionary's suggestions.
//
// Run by hand (Release build): build-*/bin/fw_bench_spelling [benchmark flags].

#include <benchmark/benchmark.h>

#include <string>

#include "analysis/check_load.h"
#include "analysis/spelling.h"
#include "analysis/text_counts.h"
#include "core/str.h"
#include "max_project.h"

namespace fw {
namespace {

const Project& Sample() {
  static const LoadedProject loaded = LoadForCheck(FW_SAMPLE_DIR);
  return *loaded.project;
}

const Project& Maximal() {
  static const Project p = [] {
    Project project("");
    bench::FillMaximalProject(project);
    return project;
  }();
  return p;
}

// Every message says "The <word> is here." with a made-up word of its own.
const Project& Misspelled() {
  static const Project p = [] {
    Project project("");
    for (std::size_t n = 1; n <= kMaxRecords; ++n) {
      std::string word = bench::WordText(n);
      for (char& c : word) c = static_cast<char>(c - 'A' + 'a');
      project.messages.Append({static_cast<Id>(n), Str("The ", word, " is here.")});
    }
    return project;
  }();
  return p;
}

// A new speller each time: the dictionary's opening and every suggestion count.
void Spell(benchmark::State& state, const Project& project) {
  std::size_t notes = 0;
  for (auto _ : state) {
    Speller speller;
    notes = CheckSpelling(project, speller, {}).size();
  }
  state.counters["notes"] = static_cast<double>(notes);
}

// One speller throughout, as the workbench keeps it: a check after an edit.
void SpellAgain(benchmark::State& state, const Project& project) {
  Speller speller;
  (void)CheckSpelling(project, speller, {});
  for (auto _ : state) benchmark::DoNotOptimize(CheckSpelling(project, speller, {}));
}

void BM_SpellSample(benchmark::State& state) { Spell(state, Sample()); }
BENCHMARK(BM_SpellSample)->Unit(benchmark::kMillisecond);
void BM_SpellSampleAgain(benchmark::State& state) { SpellAgain(state, Sample()); }
BENCHMARK(BM_SpellSampleAgain)->Unit(benchmark::kMillisecond);
void BM_SpellMaximal(benchmark::State& state) { Spell(state, Maximal()); }
BENCHMARK(BM_SpellMaximal)->Unit(benchmark::kMillisecond)->Iterations(1);
void BM_SpellMaximalAgain(benchmark::State& state) { SpellAgain(state, Maximal()); }
BENCHMARK(BM_SpellMaximalAgain)->Unit(benchmark::kMillisecond)->Iterations(3);
void BM_SpellMisspelled(benchmark::State& state) { Spell(state, Misspelled()); }
BENCHMARK(BM_SpellMisspelled)->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_CountMaximal(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(CountProject(Maximal()));
}
BENCHMARK(BM_CountMaximal)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
