// Loading and saving a maximal project beside plain buffered I/O of the same bytes, the memory a
// loaded project takes, and the editors' single-record operations on full collections.
//
// Run by hand (Release build): build-*/bin/fw_bench_project [benchmark flags]. It prints the
// memory figures first, then the timings.

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "core/file_io.h"
#include "core/str.h"
#include "database/condacts.h"
#include "database/project.h"
#include "max_project.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

// Times a project of full collections being loaded, saved and edited, with bare stdio reads and
// writes of the same bytes as the yardstick. main runs SetUp first: a child process writes the
// project into one folder, its memory use is measured, a copy goes into a second folder, and the
// bytes of the files are kept in g_files. The load and save benchmarks work from those folders and
// bytes, while the editing ones share a project built in memory and undo each timed change outside
// the timing. The order of kFiles ties g_files.bytes and the argument of BM_LoadFile to their
// files.
constexpr ProjectFile kFiles[] = {ProjectFile::kSettings,    ProjectFile::kMessages,
                                  ProjectFile::kIntMessages, ProjectFile::kVocabulary,
                                  ProjectFile::kLocations,   ProjectFile::kObjects,
                                  ProjectFile::kTables};
// Half of 65500, so a record added with this number belongs in the middle of a sorted list, with
// about as many records after it as before.
constexpr Id kMiddle = 32750;

// Answers at once, so that no question asked during a load can hold up a timed run.
class QuietPrompter final : public Prompter {
 public:
  Answer Show(const MessageBox&) override { return Answer::kOk; }
};
class QuietNotifier final : public EmergencyNotifier {
 public:
  void ShowEmergencyNotice(const EmergencyNotice&) override {}
};

// Lighter than bench::FillMaximalProject in two collections: 10,000 internal messages, and 500
// tables of 100 entries, which makes 50,000 entries and, at five condacts each, 250,000 condacts.
// Locations, messages, objects and words go up to kMaxRecords.
void FillMaximal(Project& p) {
  p.settings = {1, 10, 100};
  for (std::size_t n = 1; n <= kMaxRecords; ++n) {
    p.locations.Append(bench::MaximalLocation(n));
    p.messages.Append({static_cast<Id>(n), bench::Text(100, n + 1)});
    p.objects.AddObject(bench::MaximalObject(n));
    p.vocabulary.Append(bench::MaximalWord(n));
  }
  for (Id n = 1; n <= 10000; ++n) p.int_messages.AddMessage(n, bench::Text(40, n));
  for (Id t = 1; t <= 500; ++t) {
    MGameTable table{{}, t};
    for (Id e = 1; e <= 100; ++e) {
      MGameTableEntry entry{{}, e, static_cast<Id>(e + 1)};
      // The five condacts take consecutive codes from DROPALL on, with the entry's number and i as
      // parameters: the third one of entry 7 has DROPALL's code + 2 and the parameters 7 and 2.
      for (Id i = 0; i < 5; ++i) AddCondAct(entry, {CodeOf("DROPALL") + i, e, i});
      AppendEntry(table, std::move(entry));
    }
    p.tables.AddTable(std::move(table));
  }
}

struct Files {
  fs::path load_dir;               // the generated project, never written by the benchmarks
  fs::path save_dir;               // where saves go
  std::vector<std::string> bytes;  // each file's contents, in kFiles order
  // The sum of the sizes in bytes, which each throughput figure multiplies by its iterations.
  std::size_t total = 0;
};
Files g_files;

// Stops at the first file that fails and returns its error, so the files after it stay as they
// were. The vocabulary goes last because it is saved through its own call, which needs a trace and
// a notifier.
Status SaveAll(Project& p) {
  for (ProjectFile f : kFiles) {
    if (f == ProjectFile::kVocabulary) continue;
    if (const Status s = p.Save(f); !s) return s;
  }
  NullTrace trace;
  QuietNotifier notifier;
  return p.SaveVocabularyToDisk(trace, notifier);
}

// Loads in kFiles order and stops at the first failure, which leaves the project partly loaded;
// callers must not go on to measure it.
Status LoadAll(Project& p) {
  QuietPrompter prompter;
  for (ProjectFile f : kFiles) {
    if (const Status s = p.Load(f, prompter); !s) return s;
  }
  return {};
}

void BM_LoadProject(benchmark::State& state) {
  std::optional<Project> p;
  for (auto _ : state) {
    state.PauseTiming();
    // Each pass needs a fresh project. emplace destroys the one loaded before, and with the clock
    // stopped the freeing of its records does not count as loading.
    p.emplace(g_files.load_dir);
    state.ResumeTiming();
    if (const Status s = LoadAll(*p); !s) state.SkipWithError(s.error().text.c_str());
    benchmark::DoNotOptimize(*p);
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.total));
}

void BM_PlainRead(benchmark::State& state) {
  for (auto _ : state) {
    for (ProjectFile f : kFiles) {
      std::FILE* in = std::fopen((g_files.load_dir / FileName(f)).c_str(), "rb");
      std::string bytes;
      char chunk[65536];
      for (std::size_t n; (n = std::fread(chunk, 1, sizeof chunk, in)) > 0;) bytes.append(chunk, n);
      std::fclose(in);
      benchmark::DoNotOptimize(bytes);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.total));
}

void BM_SaveProject(benchmark::State& state) {
  // Loaded once from the copy in save_dir, then saved over the same files in every pass, so
  // load_dir keeps the bytes the load benchmarks read.
  Project p(g_files.save_dir);
  if (const Status s = LoadAll(p); !s) state.SkipWithError(s.error().text.c_str());
  // The benchmark runs twice: argument 0 saves without flushing, 1 with it. BM_PlainWrite takes
  // the same arguments, so the rows can be compared pair by pair.
  p.SetFlushOnSave(state.range(0) != 0);
  for (auto _ : state) {
    if (const Status s = SaveAll(p); !s) state.SkipWithError(s.error().text.c_str());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.total));
}

void BM_PlainWrite(benchmark::State& state) {
  const bool flush = state.range(0) != 0;
  for (auto _ : state) {
    for (std::size_t i = 0; i < std::size(kFiles); ++i) {
      // The prefix keeps these files apart from the project's own in save_dir, which
      // BM_SaveProject and MeasureSaveMemory load.
      const fs::path path = g_files.save_dir / Str("plain.", FileName(kFiles[i]));
      std::FILE* out = std::fopen(path.c_str(), "wb");
      std::fwrite(g_files.bytes[i].data(), 1, g_files.bytes[i].size(), out);
      if (flush) {
        // fsync only reaches what the kernel already holds, so stdio's own buffer has to be
        // emptied into it first.
        std::fflush(out);
        ::fsync(::fileno(out));
      }
      std::fclose(out);
    }
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * g_files.total));
}

// One file at a time, to see where the load's time goes.
void BM_LoadFile(benchmark::State& state) {
  const ProjectFile file = kFiles[state.range(0)];
  state.SetLabel(std::string(FileName(file)));
  std::optional<Project> p;
  QuietPrompter prompter;
  for (auto _ : state) {
    state.PauseTiming();
    p.emplace(g_files.load_dir);
    state.ResumeTiming();
    if (const Status s = p->Load(file, prompter); !s) state.SkipWithError(s.error().text.c_str());
    benchmark::DoNotOptimize(*p);
  }
}

BENCHMARK(BM_LoadProject)->Unit(benchmark::kMillisecond);
// The arguments are indexes into kFiles: 1 is the messages and 6 the tables. Index 0, the
// settings, is left out.
BENCHMARK(BM_LoadFile)->DenseRange(1, 6)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainRead)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_SaveProject)->Arg(0)->Arg(1)->ArgName("flush")->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PlainWrite)->Arg(0)->Arg(1)->ArgName("flush")->Unit(benchmark::kMillisecond);

// --- One record into a full collection, as the editors do it --------------------------------

// Every number but the middle one, so that adding it fills the collection.
Project& AllButMiddle() {
  // Built on the first call and shared by the benchmarks below, so a benchmark that adds a record
  // has to take it out again or the next pass starts from a different collection.
  static Project* p = [] {
    auto* made = new Project(g_files.save_dir);
    FillMaximal(*made);
    made->objects.DeleteObject(kMiddle);
    // RemoveAt takes a position, not a number, so the record is looked up first; DeleteObject
    // above takes the number itself.
    made->locations.RemoveAt(made->locations.FindLocation(kMiddle));
    made->messages.RemoveAt(made->messages.FindMessage(kMiddle));
    return made;
  }();
  return *p;
}

void BM_AddObjectToFull(benchmark::State& state) {
  // Fetched before the loop, so that building the shared project on the first call is not timed.
  MGameObject& objects = AllButMiddle().objects;
  GameObject o;
  o.Number = kMiddle;
  o.Description = bench::Text(100, 0);
  for (auto _ : state) {
    // AddObject returns 0 when the object went in; another value means it was refused, and the
    // pass would have timed nothing useful.
    if (objects.AddObject(o) != 0) state.SkipWithError("refused");
    state.PauseTiming();
    objects.DeleteObject(kMiddle);
    state.ResumeTiming();
  }
}

// The common case: the new number is the highest, as NextFree... gives it once 1..n are taken.
void BM_AddObjectAtTheEnd(benchmark::State& state) {
  MGameObject& objects = AllButMiddle().objects;
  objects.DeleteObject(kMaxRecords);
  GameObject o;
  o.Number = kMaxRecords;
  o.Description = bench::Text(100, 0);
  for (auto _ : state) {
    if (objects.AddObject(o) != 0) state.SkipWithError("refused");
    state.PauseTiming();
    objects.DeleteObject(kMaxRecords);
    state.ResumeTiming();
  }
  // Puts the highest number back, so that the objects again lack only kMiddle.
  objects.AddObject(o);
}

void BM_AddLocationToFullAndSort(benchmark::State& state) {
  Locations& locations = AllButMiddle().locations;
  for (auto _ : state) {
    locations.Append({kMiddle, bench::Text(200, 0), {}});
    // Append puts the record at the end, and the sort then has to carry it to its place in the
    // middle. Both are timed, as one edit.
    locations.SortLocations();
    state.PauseTiming();
    locations.RemoveAt(locations.FindLocation(kMiddle));
    state.ResumeTiming();
  }
}

void BM_AddMessageToFullAndSort(benchmark::State& state) {
  GameMessages& messages = AllButMiddle().messages;
  for (auto _ : state) {
    messages.Append({kMiddle, bench::Text(100, 0)});
    messages.SortMessages();
    state.PauseTiming();
    messages.RemoveAt(messages.FindMessage(kMiddle));
    state.ResumeTiming();
  }
}

void BM_AddWordToFull(benchmark::State& state) {
  Vocabulary& vocabulary = AllButMiddle().vocabulary;
  // AllButMiddle leaves no gap in the vocabulary, so a word has to go before another can be added.
  vocabulary.RemoveAt(vocabulary.Count() - 1);
  for (auto _ : state) {
    // The editor first makes sure the text is new: a scan of the whole list.
    if (vocabulary.WordExists("NEWWORD")) state.SkipWithError("exists");
    vocabulary.Append({"NEWWORD", kNoun, 7});
    state.PauseTiming();
    vocabulary.RemoveAt(vocabulary.Count() - 1);
    state.ResumeTiming();
  }
}

void BM_ChangeIntMessage(benchmark::State& state) {
  MGameIntMessage& int_messages = AllButMiddle().int_messages;
  // Number 5000 lies inside the 1 to 10,000 that FillMaximal adds, so this changes an existing
  // message and the count stays the same.
  for (auto _ : state) benchmark::DoNotOptimize(int_messages.ChangeMessage(5000, "changed"));
}

void BM_AddEntryAndSortTables(benchmark::State& state) {
  ActionTables& tables = AllButMiddle().tables;
  for (auto _ : state) {
    // Verb and noun 0 sort first: the new entry travels the whole table.
    AppendEntry(tables.Tables[249], MGameTableEntry{{{CodeOf("DROPALL"), 0, 0}}, 0, 0});
    tables.SortTables();
    state.PauseTiming();
    // Position 249 is table 250, as the tables are numbered from 1. After the sort the new entry
    // stands at position 0, so this removes it and leaves the 100 generated ones.
    tables.DeleteEntryAt(249, 0);
    state.ResumeTiming();
  }
}

BENCHMARK(BM_AddObjectToFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddObjectAtTheEnd)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddLocationToFullAndSort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddMessageToFullAndSort)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddWordToFull)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ChangeIntMessage)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_AddEntryAndSortTables)->Unit(benchmark::kMicrosecond);

void BM_NextFreeMessageNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AllButMiddle().messages.NextFreeMessageNumber());
}
void BM_NextFreeLocationNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AllButMiddle().locations.NextFreeLocationNumber());
}
void BM_NextFreeObjectNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AllButMiddle().objects.NextFreeObjectNumber());
}
// Numbers 1 to 10,000 are taken without a gap here, unlike the messages, locations and objects,
// which lack kMiddle.
void BM_NextFreeIntMessageNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AllButMiddle().int_messages.NextFreeNumber());
}
void BM_GetFreeTableNumber(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(AllButMiddle().tables.GetFreeTableNumber());
}
BENCHMARK(BM_NextFreeMessageNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextFreeLocationNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextFreeObjectNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_NextFreeIntMessageNumber)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GetFreeTableNumber)->Unit(benchmark::kMicrosecond);

// --- Set-up and memory ------------------------------------------------------------------------

long PeakKilobytes() {
  rusage usage{};
  ::getrusage(RUSAGE_SELF, &usage);
  // A high-water mark, in kilobytes on Linux: it never falls when memory is freed, so the order of
  // the measurements matters.
  return usage.ru_maxrss;
}

// The generator holds a whole project of its own, so it runs in a child: the parent's peak then
// measures the loaded project alone.
void GenerateInChild(const fs::path& dir) {
  const pid_t child = ::fork();
  if (child == 0) {
    Project p(dir);
    p.SetFlushOnSave(false);
    FillMaximal(p);
    for (ProjectFile f : kFiles) {
      if (!p.Save(f)) std::_Exit(1);
    }
    // _Exit skips the destructors and exit handlers, and does not write out stdio buffers
    // inherited from the parent.
    std::_Exit(0);
  }
  int status = 0;
  ::waitpid(child, &status, 0);
  // The exit status means something only after a normal exit, so a child killed by a signal is
  // caught by the first test.
  if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
    std::fprintf(stderr, "generating the project failed\n");
    std::exit(1);
  }
}

// Before anything else of size is in memory, so the figures are the project's own.
void MeasureMemory() {
  std::size_t total = 0;
  for (ProjectFile f : kFiles) total += fs::file_size(g_files.load_dir / FileName(f));
  const long before = PeakKilobytes();
  Project p(g_files.load_dir);
  if (!LoadAll(p)) std::exit(1);
  const long loaded = PeakKilobytes();
  std::printf("Files: %.1f MB in 7 files\n", total / 1e6);
  std::printf("Peak RSS at start: %.1f MB\n", before / 1e3);
  std::printf("Peak RSS with the project loaded: %.1f MB\n", loaded / 1e3);
  // Printed for comparison, not enforced: files of 60 MB would give a target of 170 MB.
  std::printf("Target: under 2 x files + 50 MB = %.1f MB\n", 2 * total / 1e6 + 50);
}

// The peak still includes what MeasureMemory reached, so the figure printed is the larger of the
// two, not the cost of saving alone.
void MeasureSaveMemory() {
  Project p(g_files.save_dir);
  if (!LoadAll(p)) std::exit(1);
  p.SetFlushOnSave(false);
  if (!SaveAll(p)) std::exit(1);
  std::printf("Peak RSS after loading again and saving: %.1f MB\n\n", PeakKilobytes() / 1e3);
}

// The order counts. The child generates before the parent grows, the first measurement precedes
// any large allocation, the copies must exist before MeasureSaveMemory loads them, and the file
// contents are read last because g_files holds them until the end.
void SetUp() {
  std::string base = (fs::temp_directory_path() / "fw_bench_XXXXXX").string();
  // mkdtemp writes the chosen name over the X's in place, so base holds the real path afterwards.
  if (::mkdtemp(base.data()) == nullptr) std::exit(1);
  g_files.load_dir = fs::path(base) / "load";
  g_files.save_dir = fs::path(base) / "save";
  fs::create_directories(g_files.load_dir);
  fs::create_directories(g_files.save_dir);
  GenerateInChild(g_files.load_dir);
  MeasureMemory();
  for (ProjectFile f : kFiles) {
    fs::copy_file(g_files.load_dir / FileName(f), g_files.save_dir / FileName(f));
  }
  MeasureSaveMemory();
  for (ProjectFile f : kFiles) {
    auto bytes = ReadWholeFile(g_files.load_dir / FileName(f));
    // There are two layers to check, a failed read and a result without contents; either one ends
    // the run.
    if (!bytes || !bytes->has_value()) std::exit(1);
    g_files.total += (*bytes)->size();
    g_files.bytes.push_back(std::move(**bytes));
  }
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
  fw::SetUp();
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  // The parent of load_dir is the temporary folder from SetUp, so this removes both project
  // folders and the plain files.
  std::filesystem::remove_all(fw::g_files.load_dir.parent_path());
  return 0;
}
