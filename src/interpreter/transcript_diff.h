#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace fw {

// The unified diff of expected against actual ("--- NAME", "+++ actual", then the hunks, each line
// ended by a line feed); empty when they are equal.
std::string UnifiedDiff(const std::vector<std::string>& expected,
                        const std::vector<std::string>& actual, std::string_view expected_name);

}  // namespace fw
