#include "database/entry_compiler.h"

#include <algorithm>
#include <array>
#include <cstdint>

#include "core/str.h"
#include "core/whole_number.h"
#include "database/condacts.h"
#include "database/data_items.h"

namespace fw {
namespace {

using Tokens = std::vector<MGameInputWord>;

constexpr std::string_view kEndOfChecks = "-----";

const CondActInfo* LookUp(const MGameInputWord& token) {
  return CondActByCode(FindCondAct(token.Token));
}

// Position of a token counted from 1, as the author counts them.
int PositionOf(std::size_t index) { return static_cast<int>(index) + 1; }

std::optional<std::int32_t> DataValue(const Tokens& tokens, std::size_t index) {
  if (index >= tokens.size()) return std::nullopt;
  const auto value = ParseWholeNumber(tokens[index].Token);
  return value ? std::optional(*value) : std::nullopt;
}

// Reads the condact's data items into values, tracing each one that is missing or no integer.
int ReadDataItems(TraceSink& trace, const Tokens& tokens, std::size_t index, int count,
                  std::array<std::int32_t, 2>& values) {
  int error_position = 0;
  for (int i = 0; i < count; ++i) {
    const std::size_t at = index + 1 + static_cast<std::size_t>(i);
    if (at >= tokens.size()) {
      trace.AddText("  ERROR - Not enough tokens for required data");
      error_position = PositionOf(index);
    } else if (const auto value = DataValue(tokens, at)) {
      values[i] = *value;
    } else {
      trace.AddText(Str("    Error - wanted integer, got ", tokens[at].Token));
      error_position = PositionOf(at);
    }
  }
  return error_position;
}

struct Checked {
  int data_count = 0;
  int error_position = 0;
};

// Checks the condact at tokens[index] with its data items.
Checked CheckCondAct(const Project& project, TraceSink& trace, const Tokens& tokens,
                     std::size_t index) {
  const std::string& name = tokens[index].Token;
  const CondActInfo* condact = LookUp(tokens[index]);
  if (condact == nullptr) {
    trace.AddText(Str(name, " not matched"));
    return {0, PositionOf(index)};
  }
  const int count = condact->data_count;
  trace.AddText(
      Str(name, condact->IsAction() ? " Action, " : " Condition, ", count, " Data Items"));
  std::array<std::int32_t, 2> values{};
  int error_position = ReadDataItems(trace, tokens, index, count, values);
  if (!CheckDataItems(project, trace, *condact, values[0], values[1])) {
    // The condact's last data token, counted even when the text ends before it.
    error_position = PositionOf(index) + count;
  }
  return {count, error_position};
}

// The position of the first token reaching past the longest text allowed, else 1.
int OverlongPosition(std::string_view text) {
  int position = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool starts_token = text[i] != ' ' && (i == 0 || text[i - 1] == ' ');
    if (starts_token) ++position;
    if (i >= kMaxEntryText && text[i] != ' ') return position;
  }
  return 1;
}

// Pass 1: every condact and data item is checked before anything is built.
int CheckTokens(const Project& project, TraceSink& trace, const Tokens& tokens) {
  int error_position = 0;
  for (std::size_t index = 0; index < tokens.size() && error_position == 0;) {
    const Checked checked = CheckCondAct(project, trace, tokens, index);
    error_position = checked.error_position;
    index += 1 + static_cast<std::size_t>(checked.data_count);
  }
  trace.AddText(kEndOfChecks);
  return error_position;
}

}  // namespace

std::optional<MGameTableEntry> CompileEntry(const Project& project, TraceSink& trace,
                                            std::string_view text, Id verb, Id noun,
                                            int& error_position) {
  if (text.size() > kMaxEntryText) {
    trace.AddText(Str("Entry text too long: ", text.size(), " characters, at most ", kMaxEntryText,
                      " allowed"));
    trace.AddText(kEndOfChecks);
    error_position = OverlongPosition(text);
    return std::nullopt;
  }
  const Tokens tokens = SplitTokens(text);
  error_position = CheckTokens(project, trace, tokens);
  if (error_position != 0) return std::nullopt;
  return BuildEntry(trace, tokens, verb, noun);
}

MGameTableEntry BuildEntry(TraceSink& trace, const Tokens& tokens, Id verb, Id noun) {
  MGameTableEntry entry;
  entry.Verb = verb;
  entry.Noun = noun;
  trace.AddText(Str(tokens.size(), " tokens"));
  for (std::size_t index = 0; index < tokens.size();) {
    trace.AddText(Str("Index = ", PositionOf(index)));
    const CondActInfo* condact = LookUp(tokens[index]);
    if (condact == nullptr) {  // the checks let no such token through
      ++index;
      continue;
    }
    const int count = condact->data_count;
    trace.AddText(Str("Token is ", tokens[index].Token, " with ", count, " pieces of data"));
    std::array<Id, 2> data{};
    for (int i = 0; i < count; ++i) {
      data[i] = Low16(DataValue(tokens, index + 1 + static_cast<std::size_t>(i)).value_or(0));
    }
    // An entry of at most 255 characters stays far below the item limit.
    AddCondAct(entry, MGameCondAct{condact->code, data[0], data[1]});
    trace.AddText("Added");
    index += 1 + static_cast<std::size_t>(count);
  }
  return entry;
}

}  // namespace fw
