/*
 * Hands out stored lines in order, leaving the caller's string untouched at the end.
 */
#include "interpreter/line_source.h"

namespace fw {

bool ListLineSource::ReadLine(std::string& line) {
  if (next_ >= lines_.size()) return false;
  line = lines_[next_++];
  return true;
}

}  // namespace fw
