// Numbers and word texts used twice, which only hand-edited or damaged files hold, and the
// internal messages the interpreter prints that the project lacks.

#include <array>
#include <unordered_map>

#include "analysis/check_context.h"
#include "core/str.h"
#include "database/int_messages.h"

namespace fw {
namespace {

// The internal messages that some step of play prints.
struct NumberRange {
  Id first;
  Id last;
};
constexpr std::array<NumberRange, 4> kPrintedIntMessages = {
    {{2, 12}, {14, 20}, {25, 31}, {34, 53}}};

// Calls report(number, first position, count) once for every number held more than once.
template <typename Record, typename NumberOf, typename Report>
void ForEachRepeat(const std::vector<Record>& records, NumberOf number_of, Report report) {
  std::vector<std::uint32_t> count(65536, 0);
  for (const Record& r : records) ++count[number_of(r)];
  for (std::size_t pos = 0; pos < records.size(); ++pos) {
    const Id n = number_of(records[pos]);
    if (count[n] > 1) {
      report(n, pos, count[n]);
      count[n] = 0;  // once per number
    }
  }
}

std::string Meaning(const MGameVocab& w) { return Str(WTypeToString(w.type), " ", w.value); }

void ReportWord(CheckContext& c, const std::vector<std::size_t>& positions) {
  const auto& words = c.project.vocabulary.All();
  const MGameVocab& used = words[positions.back()];
  bool same = true;
  std::string meanings;
  for (std::size_t pos : positions) {
    same = same && words[pos].type == used.type && words[pos].value == used.value;
    meanings += Str(meanings.empty() ? "" : ", ", Meaning(words[pos]));
  }
  RecordRef ref = Ref(RecordKind::kWord, 0, positions.back());
  ref.text = used.text;
  if (same) {
    c.Add(Severity::kNote, ProjectFile::kVocabulary, ref,
          Str("appears ", positions.size(), " times with the same meaning (", Meaning(used),
              "); the extra lines do nothing"));
    return;
  }
  c.Add(Severity::kWarning, ProjectFile::kVocabulary, ref,
        Str("appears ", positions.size(), " times (", meanings,
            "); the parser uses only the last, ", Meaning(used)));
}

}  // namespace

void CheckVocabulary(CheckContext& c) {
  const auto& words = c.project.vocabulary.All();
  // Each text's positions as a chain through `next`, the texts in the order they first appear:
  // one lookup per word and no list of its own for a text held once, as nearly all are.
  struct Chain {
    std::size_t first;
    std::size_t last;
    std::size_t count;
  };
  constexpr std::size_t kEnd = SIZE_MAX;
  std::unordered_map<std::string_view, Chain> by_text;
  by_text.reserve(words.size());
  std::vector<std::size_t> next(words.size(), kEnd);
  std::vector<const Chain*> in_order;
  for (std::size_t pos = 0; pos < words.size(); ++pos) {
    const auto [it, first] = by_text.try_emplace(words[pos].text, Chain{pos, pos, 0});
    Chain& chain = it->second;
    if (first) {
      in_order.push_back(&chain);
    } else {
      next[chain.last] = pos;
      chain.last = pos;
    }
    ++chain.count;
  }
  std::vector<std::size_t> positions;
  for (const Chain* chain : in_order) {
    if (chain->count < 2) continue;
    positions.clear();
    for (std::size_t pos = chain->first; pos != kEnd; pos = next[pos]) positions.push_back(pos);
    ReportWord(c, positions);
  }
}

void CheckNumbers(CheckContext& c) {
  ForEachRepeat(
      c.project.locations.All(), [](const MGameLocation& l) { return l.number; },
      [&](Id n, std::size_t pos, std::size_t count) {
        c.Add(Severity::kError, ProjectFile::kLocations, Ref(RecordKind::kLocation, n, pos),
              Str(count, " locations have this number; play uses only the last of them"));
      });
  ForEachRepeat(
      c.project.messages.All(), [](const MGameMessage& m) { return m.number; },
      [&](Id n, std::size_t pos, std::size_t count) {
        c.Add(
            Severity::kError, ProjectFile::kMessages, Ref(RecordKind::kMessage, n, pos),
            Str(count, " messages have this number; MES and MESSAGE print only the last of them"));
      });
  ForEachRepeat(
      c.project.tables.Tables, [](const MGameTable& t) { return t.TableNumber; },
      [&](Id n, std::size_t pos, std::size_t count) {
        c.Add(Severity::kError, ProjectFile::kTables, Ref(RecordKind::kTable, n, pos),
              Str(count, " tables have this number; play runs only the first of them"));
      });
}

void CheckInterpreterMessages(CheckContext& c) {
  if (c.project.int_messages.Count() == 0) return;  // the game cannot be played; said elsewhere
  for (const NumberRange& range : kPrintedIntMessages) {
    for (Id n = range.first; n <= range.last; ++n) {
      if (c.index.HasIntMessage(n)) continue;
      c.Add(Severity::kWarning, ProjectFile::kIntMessages, Ref(RecordKind::kIntMessage, n),
            Str("is missing, but the interpreter prints it, so players will see \"",
                MessageNotFoundText(n), "\""));
    }
  }
}

}  // namespace fw
