// A huge vocabulary at game start: 9.6 million words, about 200 MB as a file. The parser's word
// index is built in one pass; the load of the file's text is measured beside it, since the two
// together are what the terminal player spends before the first description.
//   fw_bench_word_index [--benchmark_filter=...]

#include <benchmark/benchmark.h>

#include <string>

#include "core/str.h"
#include "database/vocabulary.h"
#include "interpreter/word_index.h"

namespace fw {
namespace {

constexpr std::size_t kWords = 9'600'000;

// Lines such as "WD0001234 8639 Noun": ten-character-wide texts, every type, values that repeat
// as a real game's synonyms do, and one text in a thousand given twice.
const std::string& HugeVocabularyFile() {
  static const std::string file = [] {
    std::string out;
    out.reserve(kWords * 22);
    constexpr std::string_view kTypes[] = {"Verb", "Noun", "Adverb", "Adjective", "Other"};
    for (std::size_t i = 0; i < kWords; ++i) {
      const std::size_t text = i % 1000 == 999 ? i - 1 : i;
      const std::string digits = std::to_string(text);
      out += Str("WD", std::string(7 - std::min<std::size_t>(7, digits.size()), '0'), digits, ' ',
                 (i * 7) % 65500 + 1, ' ', kTypes[i % 5], "\r\n");
    }
    return out;
  }();
  return file;
}

const Vocabulary& HugeVocabulary() {
  static const Vocabulary vocabulary = [] {
    Vocabulary v;
    if (!v.Parse(HugeVocabularyFile())) std::abort();
    return v;
  }();
  return vocabulary;
}

void BM_BuildWordIndex(benchmark::State& state) {
  const Vocabulary& vocabulary = HugeVocabulary();
  WordIndex index;
  for (auto _ : state) {
    index.Build(vocabulary);
    benchmark::DoNotOptimize(index.Find("WD0004711"));
  }
  state.counters["words"] = static_cast<double>(vocabulary.Count());
  state.counters["file_MB"] = static_cast<double>(HugeVocabularyFile().size()) / 1e6;
}

void BM_LoadVocabularyAndBuildIndex(benchmark::State& state) {
  const std::string& file = HugeVocabularyFile();
  for (auto _ : state) {
    Vocabulary vocabulary;
    if (!vocabulary.Parse(file)) state.SkipWithError("the vocabulary did not load");
    WordIndex index;
    index.Build(vocabulary);
    benchmark::DoNotOptimize(index.Find("WD0004711"));
  }
}

void BM_FindInHugeIndex(benchmark::State& state) {
  WordIndex index;
  index.Build(HugeVocabulary());
  std::size_t i = 0;
  const std::string texts[] = {"WD0004711", "WD9599998", "LAMP", "WD0000999", "NORTH"};
  for (auto _ : state) benchmark::DoNotOptimize(index.Find(texts[i++ % 5]));
}

BENCHMARK(BM_BuildWordIndex)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_LoadVocabularyAndBuildIndex)->Unit(benchmark::kMillisecond)->Iterations(2);
BENCHMARK(BM_FindInHugeIndex);

}  // namespace
}  // namespace fw

BENCHMARK_MAIN();
