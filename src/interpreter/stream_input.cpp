/*
 * Reads into line_, so the returned text lasts only until the next call.
 */
#include "interpreter/stream_input.h"

namespace fw {

const std::string* StreamInput::Next() {
  screen_.ShowLastRow();
  if (!source_.ReadLine(line_)) return nullptr;
  out_.Input(line_);
  return &line_;
}

}  // namespace fw
