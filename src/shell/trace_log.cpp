/*
 * Trims the log after each appended line, then notifies the listener, all only while tracing is
 * on.
 */
#include "shell/trace_log.h"

namespace fw {

void TraceLog::AddText(std::string_view line) {
  if (!enabled_) return;
  lines_.emplace_back(line);
  // With 25 visible lines the limit is 23; with 0 it is -2, so the loop runs until the log is
  // empty.
  const long limit = static_cast<long>(visible_lines_()) - 2;
  while (!lines_.empty() && static_cast<long>(lines_.size()) > limit) lines_.pop_front();
  if (on_change_) on_change_();
}

}  // namespace fw
