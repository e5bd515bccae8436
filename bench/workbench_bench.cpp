// The workbench's figures: the index's filter a keystroke at a time and the problem list on the
// maximal project (65500 of every record, every exit set), and the world map's first picture and
// its pan and zoom frames on a 256 by 256 grid of 65500 rooms.
//
// Run by hand (Release build): build-*/bin/fw_bench_workbench [benchmark flags].

#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>
#include <string>
#include <vector>

#include "analysis/problem_groups.h"
#include "analysis/problem_list.h"
#include "analysis/project_search.h"
#include "analysis/windows/index_pane.h"
#include "analysis/windows/map_view.h"
#include "analysis/world_map.h"
#include "core/str.h"
#include "max_project.h"

namespace fw {
namespace {

const Project& Maximal() {
  static const Project* project = [] {
    auto* p = new Project("unused", Access::kReadOnly);
    bench::FillMaximalProject(*p);
    return p;
  }();
  return *project;
}

// The same, with a direction word for each of the 14 exit slots, as a game that uses its exits
// has: the check then reports only what is wrong, not every exit as one no word selects.
const Project& MaximalWithDirections() {
  static const Project* project = [] {
    auto* p = new Project("unused", Access::kReadOnly);
    bench::FillMaximalProject(*p);
    for (Id v = 1; v <= kExitCount; ++v) p->vocabulary.Append({Str("DIR", v), kNoun, v});
    return p;
  }();
  return *project;
}

const ProjectSearch& MaximalIndex() {
  static const ProjectSearch* search = new ProjectSearch(Maximal());
  return *search;
}

// Rooms on a grid linked by the four compass words, so the map has the size of the world.
const Project& Grid() {
  static const Project* project = [] {
    constexpr std::size_t kSide = 256;
    auto* p = new Project("unused", Access::kReadOnly);
    p->settings = {1, 10, 100};
    const char* const words[] = {"NORTH", "SOUTH", "EAST", "WEST"};
    for (Id v = 1; v <= 4; ++v) p->vocabulary.Append({words[v - 1], kNoun, v});
    for (std::size_t n = 1; n <= kMaxRecords; ++n) {
      const std::size_t row = (n - 1) / kSide, col = (n - 1) % kSide;
      MGameLocation l{static_cast<Id>(n), Str("You are in room ", n, " of the great maze."), {}};
      const auto at = [](std::size_t r, std::size_t c) {
        return static_cast<Id>(r * kSide + c + 1);
      };
      if (row > 0) l.Exits[0] = at(row - 1, col);
      if (at(row + 1, col) <= kMaxRecords) l.Exits[1] = at(row + 1, col);
      if (col + 1 < kSide && n < kMaxRecords) l.Exits[2] = at(row, col + 1);
      if (col > 0 && n % 7 != 0) l.Exits[3] = at(row, col - 1);  // some one-way
      p->locations.Append(std::move(l));
    }
    return p;
  }();
  return *project;
}

void BM_BuildIndex(benchmark::State& state) {
  std::size_t rows = 0;
  for (auto _ : state) {
    const ProjectSearch search(Maximal());
    rows = search.Count();
    benchmark::DoNotOptimize(rows);
  }
  state.counters["rows"] = static_cast<double>(rows);
}
BENCHMARK(BM_BuildIndex)->Unit(benchmark::kMillisecond);

// One keystroke: the whole index searched afresh, for a query that matches everywhere, one
// that matches a few rows and one that matches none (which reads every byte).
void BM_FilterKeystroke(benchmark::State& state) {
  const char* const queries[] = {"e", "thing 6550", "zqxw"};
  const std::string query = queries[state.range(0)];
  const ProjectSearch& search = MaximalIndex();
  std::size_t found = 0;
  for (auto _ : state) {
    const auto rows = search.Filter(query);
    found = rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetLabel(query);
  state.counters["rows"] = static_cast<double>(search.Count());
  state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FilterKeystroke)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// One more letter typed: only the rows the last query found are searched.
void BM_FilterNextLetter(benchmark::State& state) {
  const ProjectSearch& search = MaximalIndex();
  const auto before = search.Filter("a");
  for (auto _ : state) benchmark::DoNotOptimize(search.Refine("a ", before));
  state.counters["within"] = static_cast<double>(before.size());
}
BENCHMARK(BM_FilterNextLetter)->Unit(benchmark::kMillisecond);

void BM_ProblemList(benchmark::State& state) {
  const Project& project = state.range(0) == 0 ? Maximal() : MaximalWithDirections();
  std::size_t findings = 0;
  for (auto _ : state) {
    const ProblemList list = BuildProblemList(project, {});
    findings = list.findings.size();
    benchmark::DoNotOptimize(list);
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_ProblemList)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

// The Problems pane's filter over the maximal project's findings, grouped by kind: a query that
// matches one kind's heading (keeping its findings whole), a few rows and none (every line made
// and searched).
void BM_ProblemsFilter(benchmark::State& state) {
  static const ProblemList* list = new ProblemList(BuildProblemList(Maximal(), {}));
  const char* const queries[] = {"leads nowhere", "location 6550", "zqxw"};
  const std::string query = queries[state.range(0)];
  std::size_t kept = 0;
  for (auto _ : state) {
    const ProblemRows rows = FilterRows(list->findings, list->grouped, query);
    kept = rows.rows.size();
    benchmark::DoNotOptimize(rows);
  }
  state.SetLabel(query);
  state.counters["findings"] = static_cast<double>(list->findings.size());
  state.counters["rows"] = static_cast<double>(kept);
}
BENCHMARK(BM_ProblemsFilter)->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

// A keystroke in the window: the filter field's text to the list's new rows.
void BM_FilterKeystrokeInWindow(benchmark::State& state) {
  qt::IndexPane pane;
  pane.Refresh(Maximal());
  const QString queries[] = {QStringLiteral("zqxw"), QStringLiteral("e")};
  int next = 0;
  for (auto _ : state) {
    pane.Filter().setText(queries[next]);
    next = 1 - next;
  }
  state.counters["rows"] = static_cast<double>(pane.ShownCount());
}
BENCHMARK(BM_FilterKeystrokeInWindow)->Unit(benchmark::kMillisecond);

constexpr QSize kViewSize(1000, 700);

void Draw(const qt::MapView& view, QImage& image) {
  QPainter painter(&image);
  view.Render(painter, image.size());
}

// From the project to the first picture on screen: the map's graph, its layout and one frame.
void BM_MapFirstPicture(benchmark::State& state) {
  QImage image(kViewSize, QImage::Format_RGB32);
  for (auto _ : state) {
    qt::MapView view;
    view.resize(kViewSize);
    view.SetMap(BuildWorldMap(Grid(), false));
    Draw(view, image);
  }
}
BENCHMARK(BM_MapFirstPicture)->Unit(benchmark::kMillisecond);

// A frame after a pan, at the zoom given in hundredths: close up with labels, outlines only,
// and from far away, where the whole world is in view as dots.
void BM_MapPanFrame(benchmark::State& state) {
  qt::MapView view;
  view.resize(kViewSize);
  view.SetMap(BuildWorldMap(Grid(), false));
  view.CentreOn(32896);  // the middle of the grid
  view.ZoomBy(static_cast<double>(state.range(0)) / 100.0, QPointF(500, 350));
  QImage image(kViewSize, QImage::Format_RGB32);
  double step = 40;
  for (auto _ : state) {
    view.PanBy(QPointF(step, step / 2));
    step = -step;
    Draw(view, image);
  }
}
BENCHMARK(BM_MapPanFrame)->Arg(100)->Arg(30)->Arg(4)->Arg(1)->Unit(benchmark::kMillisecond);

// A frame after a step of the wheel, in and out in turn, from the zoom that shows most boxes.
void BM_MapZoomFrame(benchmark::State& state) {
  qt::MapView view;
  view.resize(kViewSize);
  view.SetMap(BuildWorldMap(Grid(), false));
  view.CentreOn(32896);
  view.ZoomBy(0.07, QPointF(500, 350));
  QImage image(kViewSize, QImage::Format_RGB32);
  bool in = true;
  for (auto _ : state) {
    view.ZoomBy(in ? 1.25 : 0.8, QPointF(300, 200));
    in = !in;
    Draw(view, image);
  }
}
BENCHMARK(BM_MapZoomFrame)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw
