#pragma once

#include <charconv>
#include <concepts>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>

namespace fw {

namespace str_detail {
template <typename T>
concept Number = std::integral<T> && !std::same_as<T, char> && !std::same_as<T, bool>;

inline std::size_t Size(std::string_view s) { return s.size(); }
inline std::size_t Size(char) { return 1; }
template <Number T>
constexpr std::size_t Size(T) {
  return std::numeric_limits<T>::digits10 + 2;  // every digit and a sign
}

inline void Append(std::string& out, std::string_view s) { out += s; }
inline void Append(std::string& out, char c) { out += c; }
template <Number T>
void Append(std::string& out, T v) {
  char digits[Size(T{})];
  out.append(digits, std::to_chars(digits, digits + sizeof digits, v).ptr);
}
}  // namespace str_detail

// Joins texts and whole numbers (in decimal) into one text: Str("Message ", 99, " not found.").
// The room for the whole text is made once.
template <typename... Parts>
std::string Str(const Parts&... parts) {
  std::string out;
  out.reserve((std::size_t{0} + ... + str_detail::Size(parts)));
  (str_detail::Append(out, parts), ...);
  return out;
}

}  // namespace fw
