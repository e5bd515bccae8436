#include "interpreter/screen_rows.h"

namespace fw {

// Down to limit rows before the new one, however many that takes: after the screen shrank, the
// next row brings it back within R - 1.
// Inlined into the wrap's loop: it runs for every row a game prints.
[[gnu::always_inline]] inline void ScreenRows::Append(std::string_view row, int limit) {
  const std::size_t keep = limit > 0 ? static_cast<std::size_t>(limit) : 0;
  if (rows_.size() > keep) {
    const std::size_t dropped = rows_.size() - keep;
    rows_.drop_front(dropped);
    if (view_) view_->TopRowsDropped(dropped);
  }
  rows_.push_back(row);
  if (view_) view_->RowAdded(rows_.back());
}

void ScreenRows::AddText(std::string_view text, bool ends_line) {
  const int limit = capacity_() - 2;
  if (text == kNewlineMarker) {
    Append(" ", limit);
    return;
  }
  const bool continues_open_row = !line_complete_ && !rows_.empty();
  line_complete_ = ends_line;
  if (!continues_open_row) {
    AppendWrapped(text, limit);
    return;
  }
  // The open row comes off the screen and is wrapped again together with its continuation.
  joined_.assign(rows_.back());
  joined_ += text;
  rows_.pop_back();
  if (view_) view_->LastRowTaken();
  AppendWrapped(joined_, limit);
}

void ScreenRows::Cls() {
  rows_.clear();
  if (view_) view_->Cleared();
}

void ScreenRows::AppendWrapped(std::string_view text, int limit) {
  ForEachLine(text, [&](std::string_view line) {
    ForEachWrappedRow(line, *measure_, [&](std::string_view row) { Append(row, limit); });
  });
}

}  // namespace fw
