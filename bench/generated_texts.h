#pragma once

#include <cstddef>
#include <string>

namespace fw::bench {

// Ten letters at most, unique for every n below 26^5.
inline std::string WordText(std::size_t n) {
  std::string text = "W";
  for (int i = 0; i < 5; ++i, n /= 26) text += static_cast<char>('A' + n % 26);
  return text;
}

// Letters of a given length that differ from seed to seed.
inline std::string Text(std::size_t length, std::size_t seed) {
  std::string text(length, ' ');
  for (std::size_t i = 0; i < length; ++i) text[i] = static_cast<char>('a' + (seed + i * 7) % 26);
  return text;
}

}  // namespace fw::bench
