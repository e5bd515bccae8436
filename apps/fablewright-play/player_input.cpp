#include "player_input.h"

#include "core/cp1252.h"

namespace fw::play {
namespace {

// The field's capitals: a to z, and the Windows-1252 small letters that have a capital there.
char FieldCapital(char c) {
  const auto b = static_cast<unsigned char>(c);
  if (b >= 'a' && b <= 'z') return static_cast<char>(b - 0x20);
  if (b >= 0xE0 && b <= 0xFE && b != 0xF7) return static_cast<char>(b - 0x20);
  switch (b) {
    case 0x9A:  // s caron
    case 0x9C:  // oe
    case 0x9E:  // z caron
      return static_cast<char>(b - 0x10);
    case 0xFF:  // y diaeresis
      return static_cast<char>(0x9F);
    default:
      return c;
  }
}

}  // namespace

const std::string* PlayerInput::Next() {
  screen_.ShowLastRow();
  if (!source_.ReadLine(line_)) return nullptr;
  out_.Input(line_);
  return &line_;
}

std::optional<std::string> FieldText(const std::string& typed, std::string& refusal) {
  auto text = Utf8ToCp1252(typed);
  if (!text) {
    refusal = text.error().text;
    return std::nullopt;
  }
  for (char& c : *text) c = FieldCapital(c);
  return std::move(*text);
}

}  // namespace fw::play
