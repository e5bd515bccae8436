/*
 * Converts to Windows-1252 first, then capitalises byte by byte; a failed conversion is returned
 * untouched.
 */
#include "interpreter/input_rule.h"

#include "core/cp1252.h"

namespace fw {

std::expected<std::string, Error> FieldText(std::string_view typed) {
  auto text = Utf8ToCp1252(typed);
  if (text) {
    for (char& c : *text) c = Cp1252Capital(c);
  }
  return text;
}

}  // namespace fw
