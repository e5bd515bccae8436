#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/ids.h"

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
inline constexpr std::size_t kIndexGroupCount = 8;

// One record of the index, small enough that a maximal project's million rows stay compact.
struct IndexRow {
  IndexGroup group = IndexGroup::kWord;
  std::uint8_t exit = 0;    // a connection's slot, 1 to 14
  Id number = 0;            // the record's number; a word's value; an entry's table
  std::uint32_t place = 0;  // a word's place in the vocabulary; an entry's place in its table
};

// The rows of one group of the index, each with its line and its searched text back to back in
// one buffer, so a search runs through it at once. Each row also keeps the place of the record it
// comes from in its collection (a connection's location, an entry's table), in ascending order,
// so that the rows of changed records can be found and made again.
class IndexSection {
 public:
  std::size_t Count() const { return rows_.size(); }
  const IndexRow& Row(std::size_t i) const { return rows_[i]; }
  std::uint32_t Source(std::size_t i) const { return sources_[i]; }
  std::string_view Line(std::size_t i) const {
    return std::string_view(lines_).substr(line_at_[i], line_at_[i + 1] - line_at_[i]);
  }
  // The searched text in capitals, without its separator.
  std::string_view Searched(std::size_t i) const {
    return std::string_view(searched_).substr(searched_at_[i],
                                              searched_at_[i + 1] - searched_at_[i] - 1);
  }
  // The rows whose searched text holds `needle` (already folded), as `offset` plus their place
  // here, added to `found` in order.
  void Find(std::string_view needle, std::uint32_t offset, std::vector<std::uint32_t>& found) const;

  // Room for this many rows and bytes of text, so that a large section is not copied as it grows.
  void Reserve(std::size_t rows, std::size_t bytes);
  void Add(IndexRow row, std::uint32_t source, std::string_view line, std::string_view searched);

  // A run of records an edit replaced: `before` records from `pos` of the collection before it,
  // `after` records at the same place after it.
  struct Run {
    std::size_t pos = 0;
    std::size_t before = 0;
    std::size_t after = 0;
  };
  // Adds the rows of the record at this place of the collection after the edit.
  using RowsOf = std::function<void(IndexSection& out, std::size_t pos)>;
  // This section after the edit: the rows of records outside the runs are kept (their places
  // moved on), those of the records in them are made again by `rows_of`. Runs ascending, apart.
  IndexSection Spliced(const std::vector<Run>& runs, const RowsOf& rows_of) const;

 private:
  // Rows [from, to) of `old`, their records' places moved by `shift`.
  void CopyRows(const IndexSection& old, std::size_t from, std::size_t to, std::ptrdiff_t shift);

  std::vector<IndexRow> rows_;
  std::vector<std::uint32_t> sources_;
  std::string lines_;
  std::vector<std::uint32_t> line_at_{0};
  std::string searched_;  // each followed by a separator no text holds
  std::vector<std::uint32_t> searched_at_{0};
};

// A text as it is searched (capitals, line breaks and tabs as blanks), added to `out`.
void AppendFolded(std::string& out, std::string_view text);
inline std::string Folded(std::string_view text) {
  std::string out;
  AppendFolded(out, text);
  return out;
}

}  // namespace fw
