// The project text of a maximal project (65500 words, messages, internal messages, locations,
// objects and tables, and a table of 65500 entries): writing the text from the loaded project
// and reading it back, alone and as the two programs do it with the files.
//
// Run by hand (Release build): build-*/bin/fw_bench_textform [benchmark flags].

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "core/str.h"
#include "database/condacts.h"
#include "generated_texts.h"
#include "max_project.h"
#include "textform/project_io.h"
#include "textform/project_text.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

constexpr FileSet kAll = {true, true, true, true, true, true, true};

using bench::WordText;

// Every long text has two lines.
std::string Text(std::size_t length, std::size_t seed) {
  std::string text = bench::Text(length, seed);
  text[length / 2] = '\r';
  text[length / 2 + 1] = '\n';
  return text;
}

// Words of value n are verbs, nouns or adjectives by n % 3, so entries and objects name words.
WordType TypeOf(std::size_t n) {
  return static_cast<WordType>(n % 3 == 0 ? kVerb : n % 3 == 1 ? kNoun : kAdjective);
}

MGameTableEntry EntryFor(std::size_t n) {
  const Id verb = static_cast<Id>((n / 3) * 3 + 3);  // a verb's value
  const Id noun = static_cast<Id>((n / 3) * 3 + 1);  // a noun's value
  MGameTableEntry entry{{}, static_cast<Id>(verb <= kMaxRecords ? verb : 0), noun};
  AddCondAct(entry, {CodeOf("AT"), static_cast<Id>(n), 0});
  AddCondAct(entry, {CodeOf("EQ"), 30, static_cast<Id>(n)});
  AddCondAct(entry, {CodeOf("MES"), static_cast<Id>(n), 0});
  AddCondAct(entry, {CodeOf("DONE"), 0, 0});
  return entry;
}

void FillMaximal(Project& p) {
  p.settings = {1, 10, 100};
  for (std::size_t n = 1; n <= kMaxRecords; ++n) {
    const Id id = static_cast<Id>(n);
    p.vocabulary.Append({WordText(n), TypeOf(n), id});
    p.messages.Append({id, Text(100, n + 1)});
    p.int_messages.AddMessage(id, Text(40, n).substr(0, 20));
    p.locations.Append(bench::MaximalLocation(n));
    GameObject o;
    o.Number = id;
    o.ShortName = Str("a thing ", n);
    o.Present = Str("A thing numbered ", n, " lies here.");
    o.StartLoc = id;
    o.Noun = static_cast<Id>((n / 3) * 3 + 1);
    o.Adjective = static_cast<Id>((n / 3) * 3 + 2);
    o.Wearable = n % 2 == 0;
    o.Description = Text(100, n + 2);
    p.objects.AddObject(std::move(o));
    MGameTable table{{}, id};
    AppendEntry(table, EntryFor(n));
    p.tables.AddTable(std::move(table));
  }
  for (std::size_t n = 1; n < kMaxRecords; ++n) AppendEntry(p.tables.Tables[0], EntryFor(n));
}

struct Fixture {
  fs::path base;
  fs::path project_dir;  // the maximal project's files
  std::string text;
};
Fixture g;

void SetUp() {
  std::string base = (fs::temp_directory_path() / "fw_bench_XXXXXX").string();
  if (::mkdtemp(base.data()) == nullptr) std::exit(1);
  g.base = base;
  g.project_dir = g.base / "project";
  Project p(g.project_dir);
  p.SetFlushOnSave(false);
  FillMaximal(p);
  if (!WriteProjectFiles(p, kAll, false)) std::exit(1);
  g.text = WriteProjectText(p, kAll);
  std::printf("Text: %.1f MB, %zu lines\n", g.text.size() / 1e6,
              static_cast<std::size_t>(std::count(g.text.begin(), g.text.end(), '\n')));
}

// The loaded project to text.
void BM_WriteText(benchmark::State& state) {
  LoadedProject loaded(g.project_dir);
  LoadFolder(loaded);
  for (auto _ : state) benchmark::DoNotOptimize(WriteProjectText(loaded.project, loaded.files));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g.text.size()));
}

// The text to a project, every line checked.
void BM_ReadText(benchmark::State& state) {
  for (auto _ : state) {
    Project p(g.base / "unused", Access::kReadOnly);
    const auto files = ReadProjectText(g.text, p);
    if (!files) state.SkipWithError(files.error().front().message.c_str());
    benchmark::DoNotOptimize(p);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g.text.size()));
}

// As fablewright-export does it: load the seven files, write the text.
void BM_Export(benchmark::State& state) {
  for (auto _ : state) {
    LoadedProject loaded(g.project_dir);
    LoadFolder(loaded);
    if (loaded.damaged) state.SkipWithError("damaged");
    benchmark::DoNotOptimize(WriteProjectText(loaded.project, loaded.files));
  }
}

// As fablewright-import does it: read the text, write the seven files, each flushed to the disk
// (argument 1) or not (0).
void BM_Import(benchmark::State& state) {
  const fs::path dir = g.base / "import";
  for (auto _ : state) {
    state.PauseTiming();
    fs::remove_all(dir);
    state.ResumeTiming();
    Project p(dir);
    p.SetFlushOnSave(state.range(0) != 0);
    const auto files = ReadProjectText(g.text, p);
    if (!files) state.SkipWithError(files.error().front().message.c_str());
    if (!WriteProjectFiles(p, *files, false)) state.SkipWithError("not written");
  }
}

BENCHMARK(BM_WriteText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ReadText)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Export)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_Import)->Arg(0)->Arg(1)->ArgName("flush")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
  fw::SetUp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  std::filesystem::remove_all(fw::g.base);
  return 0;
}
