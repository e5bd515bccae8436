#include "analysis/problem_groups.h"

#include <array>
#include <cstddef>

#include "analysis/index_section.h"
#include "core/str.h"

namespace fw {
namespace {

std::int32_t HeadingRow(std::size_t heading) { return -1 - static_cast<std::int32_t>(heading); }

}  // namespace

// Two passes, as a counting sort: the kinds and their counts, then each finding to its place.
ProblemRows GroupFindings(const FindingGroups& findings, std::vector<FindingKind>& kinds) {
  const std::size_t total = findings.size();
  kinds.resize(total);
  std::array<std::size_t, kFindingKindCount> count{};
  std::vector<FindingKind> order;
  for (std::size_t i = 0; i < total; ++i) {
    kinds[i] = KindOf(findings[i]);
    if (count[static_cast<std::size_t>(kinds[i])]++ == 0) order.push_back(kinds[i]);
  }
  ProblemRows grouped;
  grouped.rows.resize(total + order.size());
  std::array<std::size_t, kFindingKindCount> next{};
  std::size_t at = 0;
  for (const FindingKind kind : order) {
    const std::size_t k = static_cast<std::size_t>(kind);
    grouped.rows[at] = HeadingRow(grouped.headings.size());
    grouped.headings.push_back({kind, count[k]});
    next[k] = at + 1;
    at += 1 + count[k];
  }
  for (std::size_t i = 0; i < total; ++i) {
    grouped.rows[next[static_cast<std::size_t>(kinds[i])]++] = static_cast<std::int32_t>(i);
  }
  return grouped;
}

// One run through the rows; each finding's line is made and folded in a buffer kept between
// them. A heading is written when the first of its findings is kept.
ProblemRows FilterRows(const FindingGroups& findings, const ProblemRows& within,
                       std::string_view query) {
  const std::string needle = Folded(query);
  ProblemRows kept;
  std::string line;
  const ProblemRows::Heading* heading = nullptr;
  bool whole_kind = false;  // the heading's name holds the query: all of its findings are kept
  for (std::size_t row = 0; row < within.rows.size(); ++row) {
    if (within.IsHeading(row)) {
      heading = &within.HeadingAt(row);
      whole_kind = Folded(KindName(heading->kind)).find(needle) != std::string::npos;
      continue;
    }
    const std::int32_t finding = within.rows[row];
    if (!whole_kind) {
      line.clear();
      AppendFolded(line, FindingLine(findings[static_cast<std::size_t>(finding)]));
      if (line.find(needle) == std::string::npos) continue;
    }
    if (heading != nullptr) {
      kept.rows.push_back(HeadingRow(kept.headings.size()));
      kept.headings.push_back({heading->kind, 0});
      heading = nullptr;
    }
    kept.rows.push_back(finding);
    ++kept.headings.back().count;
  }
  return kept;
}

std::string HeadingLine(const ProblemRows::Heading& heading) {
  return Str(KindName(heading.kind), " (", heading.count, ")");
}

}  // namespace fw
