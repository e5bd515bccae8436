#pragma once

// The shape of one row of the condact catalogue (condact_catalogue.h) and the helpers that write
// a row from its signature.

#include <array>
#include <cstdint>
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

enum class CondActKind : std::uint8_t { kCondition, kAction };

// How a condact puts the player at a location without following an exit, as the reachability
// analysis needs to know.
enum class PlayerMove : std::uint8_t {
  kNone,
  kToItem1,                // the first item is the location
  kToItem2WhenItem1Holds,  // the first item is a flag; on the location flag, the second is where
};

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

// What a condact does, in one line for the author, and what each of its data items stands for.
struct CondActNote {
  std::string_view does;
  std::array<std::string_view, 2> items{};  // empty past the condact's data items
};

// What a row knows beyond its items' kinds; most rows need none of it.
struct CondActTraits {
  // A word item must be a word of this type; kNoType accepts any value.
  WordType word_type = kNoType;
  // The item (0 or 1) that names a container object, though it is typed as a location; -1 for
  // none.
  int container_item = -1;
  PlayerMove player_move = PlayerMove::kNone;
  // Such a condact is accepted in an entry and does nothing in play: it has no handler.
  bool does_nothing_in_play = false;
};

// One row of the condact catalogue, read alike by the compiler, the dispatcher, the analysis and
// the listings.
struct CondActInfo {
  int code = 0;
  std::string_view name;
  CondActKind kind = CondActKind::kCondition;
  std::string_view signature;  // two digits, "00" to "99"
  int data_count = 0;
  std::array<ParamKind, 2> kinds{};
  CondActNote note;
  WordType word_type = kNoType;
  int container_item = -1;
  PlayerMove player_move = PlayerMove::kNone;
  bool does_nothing_in_play = false;

  constexpr bool IsAction() const { return kind == CondActKind::kAction; }
};

constexpr CondActInfo MakeCondActRow(CondActKind kind, int code, std::string_view name,
                                     std::string_view signature, CondActNote note,
                                     CondActTraits traits) {
  const int s = SignatureValue(signature);
  return CondActInfo{code,
                     name,
                     kind,
                     signature,
                     DataItemCount(s),
                     {DataItemKind(s, 0), DataItemKind(s, 1)},
                     note,
                     traits.word_type,
                     traits.container_item,
                     traits.player_move,
                     traits.does_nothing_in_play};
}

constexpr CondActInfo Condition(int code, std::string_view name, std::string_view signature,
                                CondActNote note, CondActTraits traits = {}) {
  return MakeCondActRow(CondActKind::kCondition, code, name, signature, note, traits);
}

constexpr CondActInfo Action(int code, std::string_view name, std::string_view signature,
                             CondActNote note, CondActTraits traits = {}) {
  return MakeCondActRow(CondActKind::kAction, code, name, signature, note, traits);
}

}  // namespace fw
