/*
 * Splits an entry's text at blanks into tokens of limited length.
 */
#include "database/entry_tokens.h"

#include <algorithm>

namespace fw {

std::vector<MGameInputWord> SplitTokens(std::string_view text) {
  std::vector<MGameInputWord> tokens;
  std::size_t pos = 0;
  while (pos < text.size()) {
    const std::size_t start = text.find_first_not_of(' ', pos);
    if (start == std::string_view::npos) break;
    // After the last token find answers npos, which min turns into the end of the text.
    const std::size_t end = std::min(text.find(' ', start), text.size());
    const std::size_t length = std::min(end - start, kMaxTokenLength);
    tokens.push_back(MGameInputWord{std::string(text.substr(start, length))});
    // Skips the whole token, so cut-off characters do not become another one.
    pos = end;
  }
  return tokens;
}

}  // namespace fw
