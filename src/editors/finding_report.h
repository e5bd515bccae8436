#pragma once

#include <string_view>

#include "core/ids.h"

namespace fw {

// Where the editors report what they found wrong in the author's work that the files do not
// hold, so that the project check cannot see it. Whoever lists problems beside the check's
// (the workbench) implements it, making a finding of each report. A new kind of report is one
// more function here.
class FindingReport {
 public:
  virtual ~FindingReport() = default;

  // An entry text of `table` that did not compile, stopped at the 1-based token `position`
  // (0 when the text as a whole was refused).
  virtual void EntryDoesNotCompile(Id table, std::string_view text, int position) = 0;
};

}  // namespace fw
