#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "database/vocabulary.h"

namespace fw {

// What a condact's data item names. The values are the digits of the signatures.
enum class ParamKind : std::uint8_t {
  kNone = 0,
  kLocation = 1,
  kMessage = 2,
  kIntMessage = 3,
  kObject = 4,
  kTable = 5,
  kNumber = 6,
  kFlag = 7,
  kBulb = 8,
  kWord = 9,
};

inline constexpr int kConditionCount = 32;
inline constexpr int kActionCount = 64;
inline constexpr int kCondActCount = kConditionCount + kActionCount;
// Action p has code 100 + p; condition p has code p.
inline constexpr int kActionCodeBase = 100;
inline constexpr std::size_t kMaxCondActName = 11;

// A signature is two decimal digits read as one number s: no items for 0, one item of the second
// digit's kind for 1..10, otherwise two items, of the first and of the second digit's kind.
constexpr int SignatureValue(std::string_view signature) {
  return (signature[0] - '0') * 10 + (signature[1] - '0');
}
constexpr int DataItemCount(int signature) {
  if (signature == 0) return 0;
  return signature <= 10 ? 1 : 2;
}
// Kind of item 0 or 1; kNone past the signature's count.
constexpr ParamKind DataItemKind(int signature, int item) {
  const int count = DataItemCount(signature);
  if (item >= count) return ParamKind::kNone;
  if (count == 1) return static_cast<ParamKind>(signature % 10);
  return static_cast<ParamKind>(item == 0 ? signature / 10 : signature % 10);
}

// One row of the condact catalogue, read alike by the compiler, the dispatcher and the listings.
struct CondActInfo {
  std::string_view name;
  int code = 0;
  std::string_view signature;  // two digits, "00" to "77"
  int data_count = 0;
  std::array<ParamKind, 2> kinds{};
  // A word item must be a word of this type; kNoType accepts any value.
  WordType word_type = kNoType;

  constexpr bool IsAction() const { return code > kActionCodeBase; }
  // 1-based position in the list of conditions or of actions.
  constexpr int Position() const { return IsAction() ? code - kActionCodeBase : code; }
};

// The 32 conditions (codes 1..32) followed by the 64 actions (codes 101..164).
std::span<const CondActInfo> CondActCatalogue();
// nullptr for a code that is no condact (0, 33..100, above 164).
const CondActInfo* CondActByCode(int code);

// Names compare exactly: case-sensitive, whole token. Each answers 0 when the name is unknown.
int FindCondition(std::string_view name);  // position 1..32
int FindAction(std::string_view name);     // position 1..64
int FindCondAct(std::string_view name);    // the code: 100 + action position, or condition position

}  // namespace fw
