#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>

#include "core/error.h"
#include "core/expected.h"
#include "core/ids.h"
#include "database/vocabulary.h"

namespace fw {

// Names verb, noun and adjective values by their words, both ways, as the text form writes them:
// a value gets the word the editors show for it (the last word of that type and value) when that
// word can stand bare and reads back as this value alone; otherwise its number. Built in one pass.
class WordNames {
 public:
  explicit WordNames(const Vocabulary& vocabulary);

  // The word, or the value in decimal.
  std::string NameOf(Id value, WordType type) const;
  // A bare token (Windows-1252 bytes) back to its value: a number as it is, a word among the
  // words of that type. Fails for a word that is not there or that two values of the type share;
  // the failure's text holds the token's bytes as they are.
  std::expected<Id, Error> ValueOf(std::string_view token, WordType type) const;

 private:
  static std::uint32_t Key(Id value, WordType type) {
    return (static_cast<std::uint32_t>(type) << 16) | value;
  }
  // Looks texts up by view, without making a string of each.
  struct TextHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view text) const {
      return std::hash<std::string_view>()(text);
    }
  };
  using TextValues = std::unordered_map<std::string, std::uint32_t, TextHash, std::equal_to<>>;

  std::unordered_map<std::uint32_t, std::string> texts_;  // the last word of a type and value
  // By type, the value of each word text; kAmbiguous when the text has several values.
  std::array<TextValues, 8> values_;
  static constexpr std::uint32_t kAmbiguous = 0x10000;
};

// A number of the text form: decimal, 0 up to `max`.
std::expected<std::uint32_t, Error> ReadNumber(std::string_view token, std::uint32_t max = 65535);

}  // namespace fw
