#pragma once

#include <string_view>

namespace fw {

// The debug trace. Lines are Windows-1252 bytes like every other text of the program.
class TraceSink {
 public:
  virtual ~TraceSink() = default;
  virtual void AddText(std::string_view line) = 0;
};

// For callers that have nowhere to trace to.
class NullTrace final : public TraceSink {
 public:
  void AddText(std::string_view) override {}
};

}  // namespace fw
