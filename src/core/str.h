#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <type_traits>

namespace fw {

namespace str_detail {
inline void Append(std::string& out, std::string_view s) { out += s; }
inline void Append(std::string& out, char c) { out += c; }
template <std::integral T>
requires(!std::same_as<T, char> && !std::same_as<T, bool>) void Append(std::string& out, T v) {
  out += std::to_string(v);
}
}  // namespace str_detail

// Joins texts and whole numbers (in decimal) into one text: Str("Message ", 99, " not found.").
template <typename... Parts>
std::string Str(const Parts&... parts) {
  std::string out;
  (str_detail::Append(out, parts), ...);
  return out;
}

}  // namespace fw
