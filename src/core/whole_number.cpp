#include "core/whole_number.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <string>

namespace fw {

std::expected<std::int32_t, Error> ParseWholeNumber(std::string_view text) {
  const bool has_sign = !text.empty() && (text.front() == '+' || text.front() == '-');
  const std::string_view digits = text.substr(has_sign ? 1 : 0);
  const bool well_formed = !digits.empty() && std::all_of(digits.begin(), digits.end(), [](char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
  });
  // from_chars takes a minus but no plus.
  const std::string_view number = has_sign && text.front() == '+' ? digits : text;
  std::int32_t value = 0;
  if (well_formed) {
    const auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), value);
    if (ec == std::errc() && ptr == number.data() + number.size()) return value;
  }
  return NotAWholeNumber(text);
}

std::unexpected<Error> NotAWholeNumber(std::string_view text) {
  // Built by appending: GCC 12 at -O3 warns falsely on "'" + std::string(...). A damaged file
  // can hold a field of megabytes; its start is enough to find it.
  std::string message = "'";
  message += text.substr(0, kQuotedFieldLength);
  if (text.size() > kQuotedFieldLength) message += "...";
  message += "' is not a valid integer value";
  return Fail(std::move(message));
}

}  // namespace fw
