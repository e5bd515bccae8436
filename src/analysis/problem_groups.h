#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/finding.h"
#include "analysis/finding_kind.h"

namespace fw {

// The rows the problems pane shows: a heading for each kind of finding, in the order the kinds
// first appear (errors first), followed by that kind's findings in their order.
struct ProblemRows {
  struct Heading {
    FindingKind kind;
    std::size_t count;  // of the findings under it
  };
  std::vector<Heading> headings;
  // At or above zero a finding's place in the whole list; below zero the heading -1 - row.
  std::vector<std::int32_t> rows;

  bool IsHeading(std::size_t row) const { return rows[row] < 0; }
  const Heading& HeadingAt(std::size_t row) const {
    return headings[static_cast<std::size_t>(-1 - rows[row])];
  }
};

// Every finding's kind into `kinds` (one for each, in the list's order) and the rows of them all.
ProblemRows GroupFindings(const FindingGroups& findings, std::vector<FindingKind>& kinds);

// Of the findings in `within`, the ones whose line, or whose kind's name, holds `query`
// (capitals or not), under their headings counted again; a heading left with none goes.
ProblemRows FilterRows(const FindingGroups& findings, const ProblemRows& within,
                       std::string_view query);

// "exit leads nowhere (12)"
std::string HeadingLine(const ProblemRows::Heading& heading);

}  // namespace fw
