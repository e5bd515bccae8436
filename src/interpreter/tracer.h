#pragma once

#include <functional>
#include <utility>

#include "core/str.h"
#include "core/trace_sink.h"

namespace fw {

// The interpreter's way to the debug trace. Lines are built only while the gate says tracing is
// on, so a game played with the trace off pays nothing for its many lines.
class Tracer {
 public:
  using Gate = std::function<bool()>;

  // Traces nowhere.
  Tracer() = default;
  // Without a gate every line goes to the sink.
  explicit Tracer(TraceSink& sink, Gate gate = {}) : sink_(&sink), gate_(std::move(gate)) {}

  bool On() const { return sink_ != nullptr && (!gate_ || gate_()); }

  // One line joined from texts and numbers, as Str joins them.
  template <typename... Parts>
  void operator()(const Parts&... parts) const {
    if (On()) sink_->AddText(Str(parts...));
  }

 private:
  TraceSink* sink_ = nullptr;
  Gate gate_;
};

}  // namespace fw
