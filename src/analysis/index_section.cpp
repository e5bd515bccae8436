/*
 * Keeps the lines and the searched texts of a group's rows in two long strings, each with a list
 * of offsets that starts at 0 and gains the end of every row, so row i lies between offsets i and
 * i + 1. Rows come in through Add, which folds the searched text, and Find scans that buffer for a
 * needle folded the same way. After an edit, Spliced builds a new section: CopyRows moves the
 * untouched rows over in blocks, and a callback makes the rows of changed records again.
 */
#include "analysis/index_section.h"

#include <string.h>  // memmem

#include <algorithm>
#include <array>

#include "core/cp1252.h"

namespace fw {
namespace {

// Between the searched texts; the project files cannot hold it in a text, so no query that
// matches across two rows can be typed.
constexpr char kSeparator = kEndOfText;

// What each byte is searched as: its capital, line breaks and tabs as blanks, the separator as
// nothing (0).
std::array<char, 256> FoldTable() {
  std::array<char, 256> table{};
  for (int b = 0; b < 256; ++b) {
    const char c = static_cast<char>(b);
    table[static_cast<std::size_t>(b)] = c == '\r' || c == '\n' || c == '\t' ? ' '
                                         : c == kSeparator                   ? '\0'
                                                                             : Cp1252Capital(c);
  }
  return table;
}

}  // namespace

// Grows `out` to the longest the result can be, writes the folded bytes in place, then cuts off
// the room that dropped bytes left unused.
void AppendFolded(std::string& out, std::string_view text) {
  static const std::array<char, 256> kFold = FoldTable();
  const std::size_t start = out.size();
  out.resize(start + text.size());
  std::size_t n = start;
  for (char c : text) {
    const char folded = kFold[static_cast<unsigned char>(c)];
    if (folded != '\0') out[n++] = folded;
  }
  out.resize(n);
}

void IndexSection::Find(std::string_view needle, std::uint32_t offset,
                        std::vector<std::uint32_t>& found) const {
  const char* const begin = searched_.data();
  const char* const end = begin + searched_.size();
  const char* at = begin;
  std::size_t row = 0;
  while (at < end) {
    const void* hit = memmem(at, static_cast<std::size_t>(end - at), needle.data(), needle.size());
    if (hit == nullptr) break;
    const auto place = static_cast<std::uint32_t>(static_cast<const char*>(hit) - begin);
    // Hits come in order, so the row is found by walking on, never by searching back.
    while (searched_at_[row + 1] <= place) ++row;
    found.push_back(offset + static_cast<std::uint32_t>(row));
    // A row is reported once however often it holds the needle, so the search goes on at the next
    // row's start. With searched_at_ {0, 6, 10}, a hit at 7 lies in row 1 and the search resumes
    // at 10, the end.
    at = begin + searched_at_[row + 1];
  }
}

void IndexSection::Reserve(std::size_t rows, std::size_t bytes) {
  rows_.reserve(rows);
  sources_.reserve(rows);
  // One more than the rows, for the leading 0; the searched buffer likewise needs a separator for
  // each row.
  line_at_.reserve(rows + 1);
  searched_at_.reserve(rows + 1);
  lines_.reserve(bytes);
  searched_.reserve(bytes + rows);
}

// Rows must be added in ascending order of `source`, since Spliced finds them by binary search.
// Offsets have 32 bits, which bounds the size of either buffer.
void IndexSection::Add(IndexRow row, std::uint32_t source, std::string_view line,
                       std::string_view searched) {
  rows_.push_back(row);
  sources_.push_back(source);
  lines_ += line;
  line_at_.push_back(static_cast<std::uint32_t>(lines_.size()));
  AppendFolded(searched_, searched);
  searched_ += kSeparator;
  searched_at_.push_back(static_cast<std::uint32_t>(searched_.size()));
}

IndexSection IndexSection::Spliced(const std::vector<Run>& runs, const RowsOf& rows_of) const {
  IndexSection out;
  out.Reserve(rows_.size() + rows_.size() / 64, lines_.size() + lines_.size() / 64);
  const auto first_from = [this](std::size_t row, std::size_t pos) {
    return static_cast<std::size_t>(
        std::lower_bound(sources_.begin() + static_cast<std::ptrdiff_t>(row), sources_.end(), pos) -
        sources_.begin());
  };
  std::size_t row = 0;
  std::ptrdiff_t shift = 0;
  for (const Run& run : runs) {
    const std::size_t kept_to = first_from(row, run.pos);
    out.CopyRows(*this, row, kept_to, shift);
    // Skips all rows of the replaced records, however many each has; with `before` 0 nothing is
    // skipped.
    row = first_from(kept_to, run.pos + run.before);
    // `run.pos` counts in the old collection, `rows_of` wants places in the new one. After a run
    // {3, 1, 2} the shift is 1, so a later run at old place 8 starts at 9.
    const std::size_t now = static_cast<std::size_t>(static_cast<std::ptrdiff_t>(run.pos) + shift);
    for (std::size_t pos = now; pos < now + run.after; ++pos) rows_of(out, pos);
    shift += static_cast<std::ptrdiff_t>(run.after) - static_cast<std::ptrdiff_t>(run.before);
  }
  out.CopyRows(*this, row, rows_.size(), shift);
  return out;
}

void IndexSection::CopyRows(const IndexSection& old, std::size_t from, std::size_t to,
                            std::ptrdiff_t shift) {
  if (from >= to) return;
  const auto moved = [shift](std::uint32_t place) {
    return static_cast<std::uint32_t>(static_cast<std::ptrdiff_t>(place) + shift);
  };
  for (std::size_t i = from; i < to; ++i) {
    IndexRow row = old.rows_[i];
    // A word is opened by its place in the vocabulary, which is its record's place.
    if (row.group == IndexGroup::kWord) row.place = moved(old.sources_[i]);
    rows_.push_back(row);
    sources_.push_back(moved(old.sources_[i]));
  }
  const auto append = [](std::string& text, std::vector<std::uint32_t>& at,
                         const std::string& old_text, const std::vector<std::uint32_t>& old_at,
                         std::size_t from, std::size_t to) {
    const std::uint32_t base = static_cast<std::uint32_t>(text.size());
    text.append(old_text, old_at[from], old_at[to] - old_at[from]);
    // Offsets are rebased from the old buffer to the new: with base 10 and old offsets 4 and 9,
    // the row copied ends at 15.
    for (std::size_t i = from + 1; i <= to; ++i) at.push_back(base + old_at[i] - old_at[from]);
  };
  append(lines_, line_at_, old.lines_, old.line_at_, from, to);
  append(searched_, searched_at_, old.searched_, old.searched_at_, from, to);
}

}  // namespace fw
