#include "fd_line_source.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace fw::play {
namespace {

void DropCarriageReturn(std::string& line) {
  if (!line.empty() && line.back() == '\r') line.pop_back();
}

}  // namespace

// Moves what is left to the front (growing the buffer when a line fills it) and reads more.
bool FdLineSource::Fill() {
  if (at_end_) return false;
  if (begin_ > 0) {
    std::memmove(buffer_.data(), buffer_.data() + begin_, end_ - begin_);
    end_ -= begin_;
    begin_ = 0;
  }
  if (end_ == buffer_.size()) buffer_.resize(buffer_.size() * 2);
  if (before_wait_) before_wait_();
  while (true) {
    const ssize_t got = ::read(fd_, buffer_.data() + end_, buffer_.size() - end_);
    if (got > 0) {
      end_ += static_cast<std::size_t>(got);
      return true;
    }
    if (got < 0 && errno == EINTR) continue;
    at_end_ = true;  // end of input, or an input that cannot be read: both end the session
    return false;
  }
}

bool FdLineSource::ReadLine(std::string& line) {
  std::size_t scanned = begin_;
  while (true) {
    const void* found = std::memchr(buffer_.data() + scanned, '\n', end_ - scanned);
    if (found != nullptr) {
      const auto nl = static_cast<std::size_t>(static_cast<const char*>(found) - buffer_.data());
      line.assign(buffer_.data() + begin_, nl - begin_);
      begin_ = nl + 1;
      DropCarriageReturn(line);
      return true;
    }
    const std::size_t pending = end_ - begin_;
    if (!Fill()) {
      if (pending == 0) return false;
      line.assign(buffer_.data() + begin_, pending);
      begin_ = end_;
      DropCarriageReturn(line);
      return true;
    }
    scanned = begin_ + pending;
  }
}

}  // namespace fw::play
