#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace fw {

inline constexpr std::size_t kMaxTokenLength = 11;

// One token of an entry text, at most its first 11 characters.
struct MGameInputWord {
  std::string Token;
};

// The blank is the only separator; runs of blanks count as one, and leading or trailing blanks
// give no token.
std::vector<MGameInputWord> SplitTokens(std::string_view text);

}  // namespace fw
