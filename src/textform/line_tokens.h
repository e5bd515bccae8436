#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "core/error.h"
#include "core/expected.h"
#include "core/ids.h"

namespace fw {

// One token of a line of the text form: a quoted text (its bytes, escapes undone) or a bare run
// of characters up to a blank (as written).
struct LineToken {
  bool quoted = false;
  std::string text;
};

// The tokens of a line into `tokens`, whose room is reused from line to line; fails on a quoted
// text that does not read (see ReadQuoted).
Status SplitLineTokens(std::string_view line, std::vector<LineToken>& tokens);

// A bare number from 0 to `max`.
std::expected<std::uint32_t, Error> NumberToken(const LineToken& token, std::uint32_t max = 65535);

// The line without the blanks and tabs at its ends.
std::string_view TrimBlanks(std::string_view line);

}  // namespace fw
