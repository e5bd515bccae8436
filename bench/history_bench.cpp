// The edit history and the journal on a maximal project (65500 of everything): finding what an
// edit changed, undo and redo of edits large and small, a journal record appended and flushed,
// the journal begun (the files' digests), and the recovery of 10,000 journalled edits.
//
// Run by hand (Release build): build-*/bin/fw_bench_history [benchmark flags]. The journal is
// written under $TMPDIR (else /tmp): run it where that is a local disk, not a memory file system.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "database/change_apply.h"
#include "history/edit_history.h"
#include "history/journal.h"
#include "history/journal_format.h"
#include "history/recovery.h"
#include "max_project.h"

namespace fw {
namespace {

namespace fs = std::filesystem;

const Project& Maximal() {
  static const Project* project = [] {
    auto* p = new Project(".", Access::kReadOnly);
    bench::FillMaximalProject(*p);
    return p;
  }();
  return *project;
}

class TempDir {
 public:
  TempDir() {
    std::string name = (fs::temp_directory_path() / "fw_bench_XXXXXX").string();
    if (::mkdtemp(name.data()) == nullptr) std::abort();
    path_ = name;
  }
  ~TempDir() { fs::remove_all(path_); }
  const fs::path& path() const { return path_; }

 private:
  fs::path path_;
};

struct EditKind {
  const char* name;
  std::function<void(Project&)> edit;
};

// From the smallest to one that changes a whole list.
const EditKind kEdits[] = {
    {"change a location's text", [](Project& p) { p.locations.At(32750).text = "Changed"; }},
    {"add a word",
     [](Project& p) {
       p.vocabulary.Append({"LAMP", kNoun, 20});
     }},
    {"delete the first location", [](Project& p) { p.locations.RemoveAt(0); }},
    {"delete a word an entry of every table uses",
     [](Project& p) {
       p.vocabulary.RemoveAt(0);
       for (MGameTable& t : p.tables.Tables) t.Table.clear();
     }},
    {"change every message",
     [](Project& p) {
       for (std::size_t i = 0; i < p.messages.Count(); ++i) p.messages.At(i).text += "!";
     }},
};

// EditDone: the project compared with the history's copy, all seven lists.
void BM_EditDone(benchmark::State& state) {
  Project p = Maximal();
  EditHistory history(p);
  bool flip = false;
  for (auto _ : state) {
    p.locations.At(32750).text = (flip = !flip) ? "Changed" : "Again";
    history.EditDone("Change the text of location 32750");
  }
}
BENCHMARK(BM_EditDone)->Unit(benchmark::kMillisecond);

// One undo and one redo per iteration: the time of a step is half of it.
void BM_UndoRedo(benchmark::State& state) {
  const EditKind& kind = kEdits[state.range(0)];
  state.SetLabel(kind.name);
  Project p = Maximal();
  EditHistory history(p);
  kind.edit(p);
  history.EditDone(kind.name);
  for (auto _ : state) {
    history.Undo();
    history.Redo();
  }
}
BENCHMARK(BM_UndoRedo)->DenseRange(0, std::size(kEdits) - 1)->Unit(benchmark::kMicrosecond);

// One edit's record written and flushed to the disk (fdatasync).
void BM_JournalAppend(benchmark::State& state) {
  TempDir dir;
  Project p = Maximal();
  EditHistory history(p);
  auto journal = Journal::Start(SystemFileLayer(), {dir.path() / kJournalFileName, {}}, p, history,
                                EditTime());
  if (!journal) std::abort();
  bool flip = false;
  for (auto _ : state) {
    p.locations.At(32750).text = (flip = !flip) ? "Changed" : "Again";
    ChangeSet changes;
    changes.locations.push_back({32750, {Maximal().locations.At(32750)}, {p.locations.At(32750)}});
    const std::string name = "Change the text of location 32750";
    journal->ChangesApplied({Step::kEdit, name, EditTime(), changes});
  }
  if (journal->Failure()) state.SkipWithError(journal->Failure()->text.c_str());
}
BENCHMARK(BM_JournalAppend)->Unit(benchmark::kMillisecond);

// Beginning a journal: the digests of all seven files, as after a load or a save.
void BM_JournalStart(benchmark::State& state) {
  TempDir dir;
  const Project& p = Maximal();
  Project copy = p;
  EditHistory history(copy);
  for (auto _ : state) {
    auto journal = Journal::Start(SystemFileLayer(), {dir.path() / kJournalFileName, {}}, p,
                                  history, EditTime());
    if (!journal) std::abort();
    benchmark::DoNotOptimize(journal->Path());
    journal->End(EditTime());
  }
}
BENCHMARK(BM_JournalStart)->Unit(benchmark::kMillisecond);

// 10,000 edits of three kinds, each found against the project as the ones before left it.
std::string TenThousandEdits(const Project& start) {
  Project p = start;
  std::string bytes = HeaderRecord({EditTime(), "/bench", DigestsOf(p)});
  for (std::size_t n = 0; n < 10000; ++n) {
    ChangeSet c;
    const std::size_t at = (n * 6007) % 65000;
    if (n % 3 == 0) {
      MGameLocation after = p.locations.At(at);
      after.text = bench::Text(150, n);
      c.locations.push_back({at, {p.locations.At(at)}, {after}});
    } else if (n % 3 == 1) {
      c.messages.push_back({p.messages.Count(), {}, {{static_cast<Id>(n % 60000), "New"}}});
    } else {
      c.words.push_back({at, {p.vocabulary.At(at)}, {{bench::WordText(n + 70000), kVerb, 9}}});
    }
    ApplyChanges(p, c);
    bytes += EditRecord("An edit", EditTime(), c);
  }
  return bytes;
}

void BM_Recover10000Edits(benchmark::State& state) {
  const std::string bytes = TenThousandEdits(Maximal());
  for (auto _ : state) {
    state.PauseTiming();
    auto p = std::make_unique<Project>(Maximal());
    auto history = std::make_unique<EditHistory>(*p);
    state.ResumeTiming();
    const auto contents = ParseJournal(bytes);
    const auto recovered = Recover(*contents, *p, *history);
    if (!recovered) state.SkipWithError(recovered.error().text.c_str());
    state.PauseTiming();
    history.reset();
    p.reset();
    state.ResumeTiming();
  }
  state.counters["journal_MB"] = static_cast<double>(bytes.size()) / 1e6;
}
BENCHMARK(BM_Recover10000Edits)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
