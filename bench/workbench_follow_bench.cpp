// The workbench following an edit on the maximal project (65500 of every record, every exit set):
// how long the GUI thread is busy at most in one go (the refresh call, then swapping the views in
// when they come) and how long until the index, problems and map are current. Beside them, the
// full refresh that reads the whole project on the GUI thread.
//
// Run by hand (Release build): build-*/bin/fw_bench_workbench_follow [benchmark flags].

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "analysis/windows/t_workbench.h"
#include "core/str.h"
#include "database/change_tracker.h"
#include "max_project.h"

namespace fw {
namespace {

using Clock = std::chrono::steady_clock;

double MsSince(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// One workbench over one maximal project for the whole run, as the program has.
struct Bench {
  Project project{"unused", Access::kReadOnly};
  std::unique_ptr<ChangeTracker> tracker;
  std::unique_ptr<qt::TWorkbench> workbench;

  Bench() {
    bench::FillMaximalProject(project);
    tracker = std::make_unique<ChangeTracker>(project);
    workbench = std::make_unique<qt::TWorkbench>(project);
    workbench->resize(900, 700);
    workbench->show();
    workbench->Refresh();
  }
};

Bench& Shared() {
  static Bench* bench = new Bench;
  return *bench;
}

// Runs the GUI thread's events until the workbench is current; answers the longest time one
// round of events kept the thread busy.
double RunUntilCurrent(const qt::TWorkbench& workbench) {
  double longest = 0;
  while (!workbench.Current()) {
    const Clock::time_point start = Clock::now();
    QCoreApplication::processEvents();
    longest = std::max(longest, MsSince(start));
    std::this_thread::sleep_for(std::chrono::microseconds(200));
  }
  return longest;
}

struct EditKind {
  const char* name;
  // Changes the project one way on even turns and back on odd ones.
  std::function<void(Project&, bool)> change;
};

const EditKind kEdits[] = {
    {"message text",
     [](Project& p, bool odd) { p.messages.At(30000).text = odd ? "Hello." : "Good bye."; }},
    {"location text",
     [](Project& p, bool odd) {
       p.locations.At(30000).text = odd ? "You are in the hall." : "You are in the yard.";
     }},
    {"exit", [](Project& p, bool odd) { p.locations.At(30000).Exits[3] = odd ? 17 : 18; }},
    {"direction word",
     [](Project& p, bool odd) {
       const MGameVocab word{odd ? "NORTH" : "N", kNoun, 1};
       p.vocabulary.Splice(0, odd ? 1 : 0, std::span(&word, 1));
     }},
    {"object", [](Project& p, bool odd) { p.objects.ObjectAt(30000)->StartLoc = odd ? 5 : 6; }},
    {"entry", [](Project& p, bool odd) { p.tables.GetTableAt(30000).Table[0].Verb = odd ? 7 : 8; }},
    {"options", [](Project& p, bool odd) { p.settings.StartLocation = odd ? 1 : 2; }},
};

// Arguments: the edit, and the tab in view (0 the index, 2 the map).
void BM_FollowEdit(benchmark::State& state) {
  Bench& b = Shared();
  const EditKind& edit = kEdits[state.range(0)];
  b.workbench->Panes().setCurrentIndex(static_cast<int>(state.range(1)));
  RunUntilCurrent(*b.workbench);
  bool odd = false;
  double gui_max = 0;
  double current_max = 0;
  for (auto _ : state) {
    edit.change(b.project, odd);
    odd = !odd;
    const ChangeSet changes = b.tracker->TakeChanges(b.project);
    const Clock::time_point start = Clock::now();
    b.workbench->Refresh(changes);
    const double call = MsSince(start);
    const double swap = RunUntilCurrent(*b.workbench);
    const double current = MsSince(start);
    state.SetIterationTime(current / 1000);
    gui_max = std::max({gui_max, call, swap});
    current_max = std::max(current_max, current);
  }
  state.SetLabel(Str(edit.name, state.range(1) == 0 ? ", index in view" : ", map in view"));
  state.counters["gui_max_ms"] = gui_max;
  state.counters["current_max_ms"] = current_max;
}
BENCHMARK(BM_FollowEdit)
    ->ArgsProduct({{0, 1, 2, 3, 4, 5, 6}, {0}})
    ->Args({2, 2})
    ->Args({3, 2})
    ->UseManualTime()
    ->Iterations(10)
    ->Unit(benchmark::kMillisecond);

// The full refresh, read on the GUI thread, for comparison.
void BM_FullRefresh(benchmark::State& state) {
  Bench& b = Shared();
  b.workbench->Panes().setCurrentIndex(0);
  for (auto _ : state) {
    b.workbench->Refresh();
    state.PauseTiming();
    RunUntilCurrent(*b.workbench);
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FullRefresh)->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw
