#include "core/form.h"

#include <charconv>
#include <limits>

namespace fw {

std::int64_t NumberField::Value() const {
  const char* first = text.data();
  const char* last = text.data() + text.size();
  if (first != last && *first == '+' && (first + 1 == last || first[1] != '-')) ++first;
  std::int64_t value = minimum;
  std::int64_t parsed = 0;
  const auto [end, ec] = std::from_chars(first, last, parsed);
  if (first != last && end == last) {
    if (ec == std::errc()) value = parsed;
    // Too many digits for any number: as far as the field goes in that direction.
    if (ec == std::errc::result_out_of_range) {
      const std::int64_t top = maximum ? *maximum : std::numeric_limits<std::int64_t>::max();
      value = *first == '-' ? minimum : top;
    }
  }
  if (value < minimum) value = minimum;
  if (maximum && value > *maximum) value = *maximum;
  return value;
}

}  // namespace fw
