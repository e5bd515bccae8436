/*
 * Marks the rows of a replay that are new, by pairing its turns with the earlier session's by
 * number and matching rows inside each pair. Typed lines cut both sessions into turns, so a change
 * in one turn cannot shift the matching of the next. Within a turn, equal rows at both ends are
 * paired first, and only the middle goes through the quadratic match. The row spans point into the
 * caller's vectors and copy nothing.
 */
#include "interpreter/session_compare.h"

#include <algorithm>
#include <span>

#include "interpreter/transcript.h"

namespace fw {
namespace {

using Rows = std::span<const std::string>;

// Beyond this many cells the middle of a turn is taken as changed whole rather than matched:
// a turn is a few dozen rows, and only a game printing thousands in one turn comes near it.
constexpr std::size_t kMostCells = std::size_t{1} << 22;

// Which rows of `after` have a match in `before`, by the longest common subsequence.
std::vector<bool> MatchedRows(Rows before, Rows after) {
  std::vector<bool> matched(after.size(), false);
  std::size_t head = 0;
  while (head < before.size() && head < after.size() && before[head] == after[head]) {
    matched[head++] = true;
  }
  std::size_t tail = 0;
  // Counting only what the head left over keeps a row from being paired twice: for A against A A
  // the head takes the single old row and the tail finds none.
  while (tail < before.size() - head && tail < after.size() - head &&
         before[before.size() - 1 - tail] == after[after.size() - 1 - tail]) {
    matched[after.size() - 1 - tail++] = true;
  }
  const Rows a = before.subspan(head, before.size() - head - tail);
  const Rows b = after.subspan(head, after.size() - head - tail);
  // With one side empty the middle is purely added or purely removed, and there is nothing to
  // pair.
  if (a.empty() || b.empty() || a.size() * b.size() > kMostCells) return matched;
  // lengths[i][j]: the longest common run of a[i..] and b[j..].
  const std::size_t width = b.size() + 1;
  // The extra row and column stay zero, so the reads at i + 1 and j + 1 need no bounds check.
  // Filling runs backwards because each cell depends on later ones.
  std::vector<std::size_t> lengths((a.size() + 1) * width, 0);
  for (std::size_t i = a.size(); i-- > 0;) {
    for (std::size_t j = b.size(); j-- > 0;) {
      lengths[i * width + j] =
          a[i] == b[j] ? lengths[(i + 1) * width + j + 1] + 1
                       : std::max(lengths[(i + 1) * width + j], lengths[i * width + j + 1]);
    }
  }
  // On a tie the old row is skipped first: for X Y replayed as Y X, Y is matched and X is marked
  // as new.
  for (std::size_t i = 0, j = 0; i < a.size() && j < b.size();) {
    if (a[i] == b[j]) {
      matched[head + j] = true;
      ++i;
      ++j;
    } else if (lengths[(i + 1) * width + j] >= lengths[i * width + j + 1]) {
      ++i;
    } else {
      ++j;
    }
  }
  return matched;
}

// The turn must be below starts.size(); the last turn runs to the end of the rows.
Rows TurnRows(const std::vector<std::string>& rows, const std::vector<std::size_t>& starts,
              std::size_t turn) {
  const std::size_t end = turn + 1 < starts.size() ? starts[turn + 1] : rows.size();
  return Rows(rows).subspan(starts[turn], end - starts[turn]);
}

}  // namespace

std::vector<std::size_t> TurnStarts(const std::vector<std::string>& rows) {
  // The opening is present even when the first row is a typed line: the starts are then 0, 0 and
  // turn 0 is empty, which keeps turn numbers aligned between sessions.
  std::vector<std::size_t> starts{0};
  for (std::size_t row = 0; row < rows.size(); ++row) {
    if (rows[row].starts_with(kInputPrefix)) starts.push_back(row);
  }
  return starts;
}

SessionDifference CompareSessions(const std::vector<std::string>& before,
                                  const std::vector<std::string>& after) {
  const std::vector<std::size_t> was = TurnStarts(before);
  const std::vector<std::size_t> now = TurnStarts(after);
  SessionDifference difference;
  difference.changed.assign(after.size(), false);
  for (std::size_t turn = 0; turn < now.size(); ++turn) {
    const Rows old_rows = turn < was.size() ? TurnRows(before, was, turn) : Rows();
    const Rows new_rows = TurnRows(after, now, turn);
    const std::vector<bool> matched = MatchedRows(old_rows, new_rows);
    // Rows are matched one to one, so this count holds for both sides and gives added and removed
    // by subtraction.
    const auto kept = static_cast<std::size_t>(std::count(matched.begin(), matched.end(), true));
    // Both sizes are needed: a turn that only lost rows has every new row matched, yet it differs.
    if (kept == old_rows.size() && kept == new_rows.size()) continue;
    TurnDifference turn_difference{.turn = turn,
                                   .first_changed = now[turn],
                                   .added = new_rows.size() - kept,
                                   .removed = old_rows.size() - kept};
    const auto first = std::find(matched.begin(), matched.end(), false);
    // For a turn starting at row 10 whose third row is the first unmatched, this gives 12. When
    // rows were only removed, it stays at the turn's first row.
    if (first != matched.end()) turn_difference.first_changed += first - matched.begin();
    for (std::size_t row = 0; row < matched.size(); ++row) {
      if (!matched[row]) difference.changed[now[turn] + row] = true;
    }
    difference.turns.push_back(turn_difference);
  }
  return difference;
}

}  // namespace fw
