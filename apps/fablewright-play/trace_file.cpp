/*
 * Gathers trace lines as UTF-8 in pending_, escaping control characters on a terminal, and writes
 * them once the block size is reached or on Flush.
 */
#include "trace_file.h"

#include <unistd.h>

#include "core/terminal_text.h"
#include "session_log.h"

namespace fw::play {

namespace {

constexpr std::size_t kBlock = 1 << 16;

}  // namespace

TraceFile::TraceFile(std::FILE* file) : file_(file), is_tty_(::isatty(::fileno(file)) == 1) {}

void TraceFile::AddText(std::string_view line) {
  pending_ +=
      is_tty_ && HasTerminalControls(line) ? (utf8_ = ForTerminal(line)) : AsUtf8(line, utf8_);
  pending_ += '\n';
  // Checked after the append, so a block can run past kBlock but no line is split.
  if (pending_.size() >= kBlock) Flush();
}

void TraceFile::Flush() {
  if (!pending_.empty()) std::fwrite(pending_.data(), 1, pending_.size(), file_);
  std::fflush(file_);
  pending_.clear();
}

}  // namespace fw::play
