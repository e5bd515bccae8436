/*
 * Turns two lists of lines into unified diff text with the dtl library.
 */
#include "interpreter/transcript_diff.h"

#include <dtl/dtl.hpp>

#include <sstream>

namespace fw {

std::string UnifiedDiff(const std::vector<std::string>& expected,
                        const std::vector<std::string>& actual, std::string_view expected_name) {
  if (expected == actual) return {};
  dtl::Diff<std::string, std::vector<std::string>> diff(expected, actual);
  // The order matters: hunks are built from the edit script compose() finds, and the printer
  // writes those hunks.
  diff.compose();
  diff.composeUnifiedHunks();
  std::ostringstream text;
  text << "--- " << expected_name << "\n+++ actual\n";
  diff.printUnifiedFormat(text);
  return text.str();
}

}  // namespace fw
