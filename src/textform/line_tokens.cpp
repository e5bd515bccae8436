/*
 * Cuts one line of the text form into tokens at spaces and tabs, and reads a bare token as a
 * bounded number. Quoted texts go through ReadQuoted, which moves the shared position past the
 * closing quote, so blanks inside quotes split nothing.
 */
#include "textform/line_tokens.h"

#include "core/str.h"
#include "textform/text_quote.h"
#include "textform/word_names.h"

namespace fw {
namespace {

bool IsBlank(char c) { return c == ' ' || c == '\t'; }

}  // namespace

std::string_view TrimBlanks(std::string_view line) {
  while (!line.empty() && IsBlank(line.front())) line.remove_prefix(1);
  while (!line.empty() && IsBlank(line.back())) line.remove_suffix(1);
  return line;
}

Status SplitLineTokens(std::string_view line, std::vector<LineToken>& tokens) {
  std::size_t count = 0;
  // Hands out the next slot, reusing the strings of an earlier line. The reference is good only
  // until the next call, since growing the vector may move its slots.
  const auto next = [&]() -> LineToken& {
    if (count == tokens.size()) tokens.emplace_back();
    return tokens[count++];
  };
  std::size_t pos = 0;
  while (true) {
    while (pos < line.size() && IsBlank(line[pos])) ++pos;
    if (pos >= line.size()) break;
    if (line[pos] == '"') {
      auto text = ReadQuoted(line, pos);
      if (!text) return std::unexpected(text.error());
      if (pos < line.size() && !IsBlank(line[pos])) {
        return Fail("A blank must follow the closing quote of a text.");
      }
      next() = {true, std::move(*text)};
      continue;
    }
    const std::size_t start = pos;
    while (pos < line.size() && !IsBlank(line[pos])) ++pos;
    LineToken& token = next();
    token.quoted = false;
    token.text.assign(line.substr(start, pos - start));
  }
  // Drops what a longer earlier line left behind; a failed return skips this, so `tokens` is
  // meaningful only on success.
  tokens.resize(count);
  return {};
}

std::expected<std::uint32_t, Error> NumberToken(const LineToken& token, std::uint32_t max) {
  if (token.quoted) return Fail("A number is written without quotes.");
  return ReadNumber(token.text, max);
}

}  // namespace fw
