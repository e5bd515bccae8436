#include "interpreter/screen_rows.h"

namespace fw {
namespace {

std::vector<std::string> WrapAtWidth(std::string_view line, std::size_t width) {
  std::vector<std::string> rows;
  ForEachWrappedRow(line, width, [&rows](std::string_view row) { rows.emplace_back(row); });
  return rows;
}

}  // namespace

WrapFunction CharacterWrap(int width) {
  const std::size_t columns = width < 1 ? 1 : static_cast<std::size_t>(width);
  return [columns](std::string_view line) { return WrapAtWidth(line, columns); };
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
  std::string s = std::move(rows_.back());
  rows_.pop_back();
  s += text;
  AppendWrapped(s, limit);
}

void ScreenRows::AppendWrapped(std::string_view text, int limit) {
  ForEachLine(text, [&](std::string_view line) {
    for (std::string& row : wrap_(line)) Append(std::move(row), limit);
  });
}

// A while, not a single removal: after the screen shrank, the next row brings it back within R - 1.
void ScreenRows::Append(std::string row, int limit) {
  while (!rows_.empty() && static_cast<int>(rows_.size()) > limit) rows_.pop_front();
  rows_.push_back(std::move(row));
}

}  // namespace fw
