#pragma once

#include <cstdio>
#include <string>
#include <string_view>

#include "core/trace_sink.h"

namespace fw::play {

// The debug trace as a text file: one line each, in UTF-8. Lines are gathered and written in
// blocks, since a traced game writes many lines per turn; Flush before waiting for the player.
class TraceFile final : public TraceSink {
 public:
  explicit TraceFile(std::FILE* file);
  ~TraceFile() { Flush(); }
  TraceFile(const TraceFile&) = delete;
  TraceFile& operator=(const TraceFile&) = delete;

  void AddText(std::string_view line) override;
  void Flush();

 private:
  std::FILE* file_;
  bool is_tty_;  // a trace sent to the terminal gets its control characters escaped
  std::string pending_;
  std::string utf8_;
};

}  // namespace fw::play
