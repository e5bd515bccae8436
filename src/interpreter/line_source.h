#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace fw {

// The lines the player types, one Enter each, without their line end.
class LineSource {
 public:
  virtual ~LineSource() = default;
  // False at the end of input.
  virtual bool ReadLine(std::string& line) = 0;
};

// Lines given beforehand: the input of a transcript being replayed.
class ListLineSource final : public LineSource {
 public:
  explicit ListLineSource(std::vector<std::string> lines) : lines_(std::move(lines)) {}
  bool ReadLine(std::string& line) override;

 private:
  std::vector<std::string> lines_;
  std::size_t next_ = 0;
};

}  // namespace fw
