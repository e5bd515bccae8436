// Compiling one long entry against a project whose collections are all full.

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "core/ids.h"
#include "core/str.h"
#include "core/trace_sink.h"
#include "database/condacts.h"
#include "database/entry_compiler.h"
#include "database/project.h"

namespace fw {
namespace {

// Cycled by word number, so five words in a row can share one value and still differ in type.
constexpr std::array<WordType, 5> kWordTypes = {kNoun, kAdjective, kAdverb, kPreposition, kVerb};

std::unique_ptr<Project> MaximalProject() {
  auto project = std::make_unique<Project>();
  for (Id n = 1; n <= kMaxRecords; ++n) {
    MGameLocation location{n, std::string(200, 'l'), {}};
    // Each location leads to the next and the last wraps round: 65500 % 65500 + 1 gives 1, so no
    // exit points at a missing location.
    location.Exits[0] = static_cast<Id>(n % kMaxRecords + 1);
    project->locations.Append(std::move(location));
    project->messages.Append(MGameMessage{n, std::string(100, 'm')});
    GameObject object;
    object.Number = n;
    object.ShortName = "a thing";
    object.Description = std::string(100, 'd');
    project->objects.AddObject(std::move(object));
    // Words with small values come first, so lookups from the end walk the whole list.
    const WordType type = kWordTypes[(n - 1) % kWordTypes.size()];
    // W1 to W5 take value 1, one of each type, W6 to W10 take value 2, and so on, so no pair of
    // type and value occurs twice.
    project->vocabulary.Append(MGameVocab{Str("W", n), type, static_cast<Id>((n - 1) / 5 + 1)});
  }
  for (Id n = 1; n <= 10000; ++n) project->int_messages.AddMessage(n, "An internal message");
  for (Id t = 1; t <= 500; ++t) {
    MGameTable table{{}, t};
    for (Id e = 0; e < 100; ++e) {
      MGameTableEntry entry{{}, e, e};
      for (int i = 0; i < 5; ++i) AddCondAct(entry, MGameCondAct{CodeOf("DONE"), 0, 0});
      table.Table.push_back(std::move(entry));
    }
    project->tables.AddTable(std::move(table));
  }
  return project;
}

// Built on the first call and shared by every benchmark here. Callers fetch it before their timing
// loop, so building it is not measured, and it is const because a change would carry over into
// later runs.
const Project& Maximal() {
  static const std::unique_ptr<Project> project = MaximalProject();
  return *project;
}

// 40 condacts that look up every kind of record, each at the far end of its scan (location,
// message and word 1 lie first, table 500 last), padded with blanks to 255 characters.
std::string LongEntry() {
  // The eight pieces hold 42 characters, so five rounds make 210, and 39 separating blanks bring
  // the text to 249 before padding.
  const std::array<std::string_view, 8> pieces = {"AT 1", "MES 1", "NOUN2 1",   "GET 9",
                                                  "ON 1", "AT 2",  "TABLE 500", "DONE"};
  std::string text;
  for (int i = 0; i < 40; ++i) {
    if (!text.empty()) text += ' ';
    text += pieces[static_cast<std::size_t>(i) % pieces.size()];
  }
  // Without this check the resize below would cut a longer text off in the middle. The empty text
  // cannot yield 40 condacts, so CompileLongEntry reports it.
  if (text.size() > kMaxEntryText) return {};
  text.resize(kMaxEntryText, ' ');
  return text;
}

template <typename Sink>
void CompileLongEntry(benchmark::State& state) {
  const Project& project = Maximal();
  const std::string text = LongEntry();
  Sink trace;
  for (auto _ : state) {
    int error_position = 0;
    auto entry = CompileEntry(project, trace, text, 5, 20, error_position);
    // The count proves that the whole text was compiled, so a partial result is never timed as a
    // success.
    if (!entry || entry->TableEntry.size() != 40) {
      state.SkipWithError("the entry did not compile");
      break;
    }
    benchmark::DoNotOptimize(entry);
    // Captured lines would otherwise pile up from one iteration to the next. The clearing is part
    // of the measured time, and other sinks need no lines member because the branch is discarded
    // for them.
    if constexpr (std::is_same_v<Sink, CapturedTrace>) trace.lines.clear();
  }
}

void BM_CompileEntryTracing(benchmark::State& state) { CompileLongEntry<CapturedTrace>(state); }
void BM_CompileEntryNoTrace(benchmark::State& state) { CompileLongEntry<NullTrace>(state); }

// One plain pass over the locations, the yardstick for a single lookup.
void BM_OnePassOverLocations(benchmark::State& state) {
  const Project& project = Maximal();
  for (auto _ : state) {
    std::size_t found = 0;
    for (const MGameLocation& location : project.locations.All()) {
      // Numbers start at 1, so nothing matches and the pass reads every location.
      found += location.number == 0;
    }
    benchmark::DoNotOptimize(found);
  }
}

void BM_FindLocationWorstCase(benchmark::State& state) {
  const Project& project = Maximal();
  for (auto _ : state) benchmark::DoNotOptimize(project.locations.FindLocation(1));
}

// These two differ only in the sink, so the gap between their times is the cost of capturing the
// trace.
BENCHMARK(BM_CompileEntryTracing)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CompileEntryNoTrace)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_OnePassOverLocations)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindLocationWorstCase)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
