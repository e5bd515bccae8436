#pragma once

#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "core/trace_sink.h"

namespace fw {

// The debug trace as the debug window shows it: while tracing is on, each line is appended and
// the oldest go until the view holds at most two lines fewer than fit in it.
class TraceLog final : public TraceSink {
 public:
  // How many whole lines the view shows; 0 when hidden or not measurable.
  using VisibleLines = std::function<int()>;

  explicit TraceLog(VisibleLines visible_lines) : visible_lines_(std::move(visible_lines)) {}

  bool TraceEnabled() const { return enabled_; }
  void SetTraceEnabled(bool enabled) { enabled_ = enabled; }
  // Answers the new state; the caller shows or hides the window to match.
  bool ToggleTracing() { return enabled_ = !enabled_; }

  void AddText(std::string_view line) override;

  const std::deque<std::string>& Lines() const { return lines_; }
  // Called after every change of Lines(), so a view can follow.
  void SetOnChange(std::function<void()> on_change) { on_change_ = std::move(on_change); }

 private:
  VisibleLines visible_lines_;
  bool enabled_ = false;
  std::deque<std::string> lines_;
  std::function<void()> on_change_;
};

}  // namespace fw
