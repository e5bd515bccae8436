#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "interpreter/line_source.h"

namespace fw::play {

// Lines read from a file descriptor in large blocks. Before it waits for more input it calls
// before_wait, so that everything written so far is seen before the player is asked.
// A last line without a line feed still counts; a CR before the line feed is dropped.
class FdLineSource final : public LineSource {
 public:
  FdLineSource(int fd, std::function<void()> before_wait)
      : fd_(fd), before_wait_(std::move(before_wait)) {}
  bool ReadLine(std::string& line) override;

 private:
  bool Fill();

  int fd_;
  std::function<void()> before_wait_;
  std::vector<char> buffer_ = std::vector<char>(1 << 16);
  std::size_t begin_ = 0;
  std::size_t end_ = 0;
  bool at_end_ = false;
};

}  // namespace fw::play
