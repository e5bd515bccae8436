#pragma once

#include <string>
#include <string_view>
#include <utility>
#include <vector>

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

// Keeps every line: for tests, and for tools that show the trace only when something fails.
class CapturedTrace final : public TraceSink {
 public:
  void AddText(std::string_view line) override { lines.emplace_back(line); }
  // The lines written since the last call.
  std::vector<std::string> Take() { return std::exchange(lines, {}); }
  std::vector<std::string> lines;
};

}  // namespace fw
