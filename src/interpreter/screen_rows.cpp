#include "interpreter/screen_rows.h"

namespace fw {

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

// A while, not a single removal: after the screen shrank, the next row brings it back within R - 1.
void ScreenRows::Append(std::string_view row, int limit) {
  std::size_t dropped = 0;
  while (!rows_.empty() && static_cast<int>(rows_.size()) > limit) {
    spare_ = std::move(rows_.front());
    rows_.pop_front();
    ++dropped;
  }
  if (dropped > 0 && view_) view_->TopRowsDropped(dropped);
  spare_.assign(row);
  rows_.push_back(std::move(spare_));
  if (view_) view_->RowAdded(rows_.back());
}

}  // namespace fw
