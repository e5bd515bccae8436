// The project check and the world map on a maximal project: 65500 locations, objects, messages,
// internal messages, words and tables, with faults of every kind scattered through it so that the
// findings are built too.
//
// Run by hand (Release build): build-*/bin/fw_bench_analysis [benchmark flags].

#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "analysis/check_load.h"
#include "analysis/check_project.h"
#include "analysis/world_map.h"
#include "core/str.h"
#include "database/condacts.h"
#include "database/project.h"
#include "map_render.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

constexpr int kSide = 256;  // the locations lie on a 256 by 256 grid, the last row short
constexpr Id kNorth = 1, kSouth = 2, kEast = 3, kWest = 4;

// Ten letters at most, unique for every n below 26^5.
std::string WordText(std::size_t n) {
  std::string text = "W";
  for (int i = 0; i < 5; ++i, n /= 26) text += static_cast<char>('A' + n % 26);
  return text;
}

Id Room(std::size_t row, std::size_t col) { return static_cast<Id>(row * kSide + col + 1); }

void AddLocations(Project& p) {
  for (std::size_t n = 1; n <= kMaxRecords; ++n) {
    const std::size_t row = (n - 1) / kSide, col = (n - 1) % kSide;
    MGameLocation l{static_cast<Id>(n), Str("You are in room ", n, " of the great maze."), {}};
    if (row > 0) l.Exits[kNorth - 1] = Room(row - 1, col);
    l.Exits[kSouth - 1] = Room(row + 1, col);  // the last rows lead past the end: missing
    if (col + 1 < kSide) l.Exits[kEast - 1] = Room(row, col + 1);
    if (col > 0 && n % 7 != 0) l.Exits[kWest - 1] = Room(row, col - 1);  // some one-way
    if (n % 1000 == 0) l.Exits[13] = 1;                                  // slot 14
    p.locations.Append(std::move(l));
  }
}

void AddThings(Project& p) {
  for (std::size_t n = 1; n <= kMaxRecords; ++n) {
    const Id id = static_cast<Id>(n);
    GameObject o;
    o.Number = id;
    o.ShortName = Str("a thing ", n);
    o.StartLoc = n % 10 == 0 ? static_cast<Id>(n - 1) : id;  // every tenth inside the one before
    o.Container = n % 10 == 9;
    o.Noun = static_cast<Id>(n % 500 + 20);
    o.Adjective = static_cast<Id>(n % 50);
    o.Description.assign(1, ' ');  // GCC 12 warns falsely (its bug 105329) on = " "
    p.objects.AddObject(std::move(o));
    p.messages.Append({id, Str("Message ", n, ".")});
    p.int_messages.AddMessage(id, Str("Internal message ", n, "."));
    p.vocabulary.Append({WordText(n), static_cast<WordType>(n % 7 + 1), static_cast<Id>(n)});
  }
  for (Id v = 1; v <= 4; ++v) p.vocabulary.Append({std::string("NSEW").substr(v - 1, 1), kNoun, v});
}

// Table t runs table t + 1 and names message, object and location t; every hundredth item
// points at nothing.
void AddTables(Project& p) {
  for (std::size_t t = 1; t <= kMaxRecords; ++t) {
    const Id id = static_cast<Id>(t);
    MGameTable table{{}, id};
    MGameTableEntry entry{{}, static_cast<Id>(t % 500 + 1), static_cast<Id>(t % 300 + 20)};
    const Id missing = t % 100 == 0 ? Id{65501} : id;
    entry.TableEntry = {
        {CodeOf("AT"), missing, 0}, {CodeOf("PRESENT"), id, 0},
        {CodeOf("MES"), id, 0},     {CodeOf("INTMESS"), id, 0},
        {CodeOf("GOTO"), id, 0},    {CodeOf("TABLE"), static_cast<Id>(t % kMaxRecords + 1), 0}};
    table.Table.push_back(std::move(entry));
    p.tables.AddTable(std::move(table));
  }
}

void Fill(Project& p) {
  p.settings = {1, 10, 100};
  AddLocations(p);
  AddThings(p);
  AddTables(p);
}

Project& Maximal() {
  static Project* project = [] {
    auto* p = new Project("unused", Access::kReadOnly);
    Fill(*p);
    return p;
  }();
  return *project;
}

// The maximal project's files, written once into a folder of their own.
const fs::path& MaximalFolder() {
  static const fs::path dir = [] {
    std::string name = (fs::temp_directory_path() / "fw_bench_analysis_XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    Project p(name);
    p.SetFlushOnSave(false);
    Fill(p);
    for (ProjectFile f : {ProjectFile::kSettings, ProjectFile::kMessages, ProjectFile::kIntMessages,
                          ProjectFile::kVocabulary, ProjectFile::kLocations, ProjectFile::kObjects,
                          ProjectFile::kTables}) {
      if (!p.Save(f)) std::abort();
    }
    std::atexit([] {
      std::error_code ec;
      fs::remove_all(MaximalFolder(), ec);
    });
    return fs::path(name);
  }();
  return dir;
}

void BM_CheckProject(benchmark::State& state) {
  const Project& p = Maximal();
  std::size_t findings = 0;
  for (auto _ : state) {
    const std::vector<Finding> found = CheckProject(p);
    findings = found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckProject)->Unit(benchmark::kMillisecond);

// What fablewright-check does: read every file of the folder, then check.
void BM_CheckFolder(benchmark::State& state) {
  const fs::path& dir = MaximalFolder();
  std::size_t findings = 0;
  for (auto _ : state) {
    const LoadedProject loaded = LoadForCheck(dir);
    const std::vector<Finding> found = CheckProject(*loaded.project);
    findings = loaded.findings.size() + found.size();
    benchmark::DoNotOptimize(found);
  }
  state.counters["findings"] = static_cast<double>(findings);
}
BENCHMARK(BM_CheckFolder)->Unit(benchmark::kMillisecond);

void BM_BuildWorldMap(benchmark::State& state) {
  const Project& p = Maximal();
  for (auto _ : state) benchmark::DoNotOptimize(BuildWorldMap(p, true));
}
BENCHMARK(BM_BuildWorldMap)->Unit(benchmark::kMillisecond);

// The graph handed to Graphviz and written as DOT, without layout.
void BM_RenderDot(benchmark::State& state) {
  const WorldMap map = BuildWorldMap(Maximal(), false);
  std::size_t bytes = 0;
  for (auto _ : state) {
    const std::string dot = map::RenderDot(map);
    bytes = dot.size();
    benchmark::DoNotOptimize(dot);
  }
  state.counters["bytes"] = static_cast<double>(bytes);
}
BENCHMARK(BM_RenderDot)->Unit(benchmark::kMillisecond);

// The first N rooms of the maximal map, with the exits between them.
WorldMap FirstRooms(const WorldMap& whole, std::size_t n) {
  WorldMap part;
  part.rooms.assign(whole.rooms.begin(), whole.rooms.begin() + static_cast<std::ptrdiff_t>(n));
  for (const MapExit& e : whole.exits) {
    if (e.from <= n && e.to <= n && !e.to_missing) part.exits.push_back(e);
  }
  return part;
}

// Graphviz drawing the map. Its placing of the exits' labels grows faster than the rooms, so
// this runs on parts of the maximal map.
void BM_RenderSvg(benchmark::State& state) {
  const WorldMap map =
      FirstRooms(BuildWorldMap(Maximal(), false), static_cast<std::size_t>(state.range(0)));
  for (auto _ : state) {
    const auto svg = map::RenderSvg(map);
    if (!svg) state.SkipWithError(svg.error().text.c_str());
    benchmark::DoNotOptimize(svg);
  }
}
BENCHMARK(BM_RenderSvg)
    ->Arg(256)
    ->Arg(2560)
    ->Arg(10240)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
