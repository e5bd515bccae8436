#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/finding.h"
#include "core/ids.h"
#include "database/project.h"
#include "database/word_texts.h"

namespace fw {

// The collections of the project index, in the order it lists them.
enum class IndexGroup : std::uint8_t {
  kWord,
  kLocation,
  kObject,
  kMessage,
  kIntMessage,
  kTable,
  kEntry,
  kConnection,
};

// One record of the index, small enough that a maximal project's million rows stay compact.
struct IndexRow {
  IndexGroup group = IndexGroup::kWord;
  std::uint8_t exit = 0;    // a connection's slot, 1 to 14
  Id number = 0;            // the record's number; a word's value; an entry's table
  std::uint32_t place = 0;  // a word's place in the vocabulary; an entry's place in its table
};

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

  std::size_t Count() const { return rows_.size(); }
  const IndexRow& Row(std::size_t i) const { return rows_[i]; }
  // The row as the index shows it: one line, Windows-1252.
  std::string_view Line(std::size_t i) const {
    return std::string_view(lines_).substr(line_at_[i], line_at_[i + 1] - line_at_[i]);
  }

  // The rows whose text, number or words hold `query`, ignoring letter case, in index order.
  // Every row for an empty query.
  std::vector<std::uint32_t> Filter(std::string_view query) const;
  // The same, looking only at `within`: the answer to a query that `query` contains, as when the
  // author types one more letter.
  std::vector<std::uint32_t> Refine(std::string_view query,
                                    const std::vector<std::uint32_t>& within) const;

 private:
  void Reserve(const Project& project);
  void Add(IndexRow row, std::string_view line, std::string_view searched);
  void AddWords(const Project& project);
  void AddLocations(const std::vector<const MGameLocation*>& played);
  void AddObjects(const Project& project, const WordTexts& words);
  void AddMessages(const Project& project);
  void AddTables(const Project& project, const WordTexts& words);
  void AddConnections(const std::vector<const MGameLocation*>& played, const WordTexts& words);
  std::string_view Searched(std::size_t i) const {
    return std::string_view(searched_).substr(searched_at_[i],
                                              searched_at_[i + 1] - searched_at_[i] - 1);
  }

  std::vector<IndexRow> rows_;
  // Each row's line, and its searched text in capitals followed by a separator no text holds,
  // back to back, so a search runs through one buffer.
  std::string lines_;
  std::vector<std::uint32_t> line_at_{0};
  std::string searched_;
  std::vector<std::uint32_t> searched_at_{0};
};

}  // namespace fw
