/*
 * Hands the session its typed lines one at a time, and converts a line to the capitals the input
 * field holds.
 */
#include "interpreter/stream_input.h"

#include "core/cp1252.h"

namespace fw {

const std::string* StreamInput::Next() {
  screen_.ShowLastRow();
  if (!source_.ReadLine(line_)) return nullptr;
  out_.Input(line_);
  // Points into line_, so the next call overwrites it.
  return &line_;
}

std::optional<std::string> FieldText(const std::string& typed, std::string& refusal) {
  auto text = Utf8ToCp1252(typed);
  if (!text) {
    refusal = text.error().text;
    return std::nullopt;
  }
  for (char& c : *text) c = Cp1252Capital(c);
  return std::move(*text);
}

}  // namespace fw
