#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/finding.h"
#include "analysis/index_section.h"
#include "core/ids.h"
#include "database/change_set.h"
#include "database/project.h"
#include "database/word_texts.h"

namespace fw {

// The record an index row stands for, as a finding names it, so one opener serves both.
RecordRef IndexRecord(const IndexRow& row);

// Every record of the project in one list, grouped by collection, each with a line to show and
// the whole of its text to search: words (text, type, value), locations (by the words that tell
// them apart, RoomLabels), objects (number, short
// name, starting place), messages, internal messages, tables, their entries in the condact
// language, and connections (location, direction word, destination).
class ProjectSearch {
 public:
  explicit ProjectSearch(const Project& project);

  std::size_t Count() const { return start_.back(); }
  const IndexRow& Row(std::size_t i) const;
  // The row as the index shows it: one line, Windows-1252.
  std::string_view Line(std::size_t i) const;
  // The row's text as it is searched: capitals, line breaks as blanks.
  std::string_view Searched(std::size_t i) const;

  // The rows whose text, number or words hold `query`, ignoring letter case, in index order.
  // Every row for an empty query.
  std::vector<std::uint32_t> Filter(std::string_view query) const;
  // The same, looking only at `within`: the answer to a query that `query` contains, as when the
  // author types one more letter.
  std::vector<std::uint32_t> Refine(std::string_view query,
                                    const std::vector<std::uint32_t>& within) const;

  // The index of `after`, the project once `changes` are done, from this one, the index of the
  // project before them: the rows of changed records are made again and the rest kept; a group
  // whose rows read more than their own record (the rooms' labels, a word's text that other
  // records show) is made anew when that changed; groups the edit did not touch are shared.
  ProjectSearch Updated(const Project& after, const ChangeSet& changes) const;

 private:
  ProjectSearch() = default;
  void Set(IndexGroup group, IndexSection section);
  void Splice(IndexGroup group, const std::vector<IndexSection::Run>& runs,
              const IndexSection::RowsOf& rows_of);
  // The group a row of the whole index is in, and its place there.
  std::pair<const IndexSection*, std::size_t> Locate(std::size_t i) const;

  std::array<std::shared_ptr<const IndexSection>, kIndexGroupCount> sections_;
  std::array<std::size_t, kIndexGroupCount + 1> start_{};  // each group's first row
  std::vector<bool> played_;  // by place in the locations list: whether play uses it
};

}  // namespace fw
