#pragma once

// What the rest of the program reads of the condact catalogue: the rows, the counts and limits
// derived from them, and the look-ups by code and by name. Nothing here names a condact.

#include <cstddef>
#include <span>
#include <string_view>

#include "database/condact_catalogue.h"
#include "database/condact_row.h"

namespace fw {

// Action p has code kActionCodeBase + p; condition p has code p.
inline constexpr int kActionCodeBase = 100;
inline constexpr std::size_t kMaxCondActName = 11;

namespace condact_detail {

constexpr int CountOf(CondActKind kind) {
  int count = 0;
  for (const CondActInfo& row : kCondActRows) count += row.kind == kind ? 1 : 0;
  return count;
}

constexpr int HighestCode() {
  int highest = 0;
  for (const CondActInfo& row : kCondActRows) highest = row.code > highest ? row.code : highest;
  return highest;
}

}  // namespace condact_detail

inline constexpr int kConditionCount = condact_detail::CountOf(CondActKind::kCondition);
inline constexpr int kActionCount = condact_detail::CountOf(CondActKind::kAction);
inline constexpr int kCondActCount = static_cast<int>(kCondActRows.size());
inline constexpr int kMaxCondActCode = condact_detail::HighestCode();

namespace condact_detail {

// The look-up by code reads a row's place from its code, so the conditions come first, numbered
// 1, 2, ..., and the actions follow, numbered from kActionCodeBase + 1, with no gaps.
constexpr bool CodesFollowTheRows() {
  for (int i = 0; i < kCondActCount; ++i) {
    const CondActInfo& row = kCondActRows[static_cast<std::size_t>(i)];
    const bool action = i >= kConditionCount;
    const int code = action ? kActionCodeBase + i - kConditionCount + 1 : i + 1;
    if (row.IsAction() != action || row.code != code) return false;
  }
  return kConditionCount < kActionCodeBase;
}

constexpr bool DigitsOnly(std::string_view signature) {
  return signature.size() == 2 && signature[0] >= '0' && signature[0] <= '9' &&
         signature[1] >= '0' && signature[1] <= '9';
}

// Each data item has its words in the note, and no more; the traits fit the items.
constexpr bool RowIsComplete(const CondActInfo& row) {
  if (row.name.empty() || row.name.size() > kMaxCondActName || !DigitsOnly(row.signature)) {
    return false;
  }
  if (row.note.does.empty()) return false;
  for (int i = 0; i < 2; ++i) {
    if (row.note.items[static_cast<std::size_t>(i)].empty() != (i >= row.data_count)) return false;
  }
  if (row.word_type != kNoType && row.kinds[0] != ParamKind::kWord) return false;
  if (row.container_item >= 0 &&
      (row.container_item >= row.data_count ||
       row.kinds[static_cast<std::size_t>(row.container_item)] != ParamKind::kLocation)) {
    return false;
  }
  switch (row.player_move) {
    case PlayerMove::kNone:
      return true;
    case PlayerMove::kToItem1:
      return row.kinds[0] == ParamKind::kLocation;
    case PlayerMove::kToItem2WhenItem1Holds:
      return row.kinds[0] == ParamKind::kFlag && row.data_count == 2;
  }
  return false;
}

constexpr bool EveryRowIsComplete() {
  for (const CondActInfo& row : kCondActRows) {
    if (!RowIsComplete(row)) return false;
  }
  return true;
}

constexpr bool NamesAreUnique() {
  for (std::size_t i = 0; i < kCondActRows.size(); ++i) {
    for (std::size_t j = i + 1; j < kCondActRows.size(); ++j) {
      if (kCondActRows[i].name == kCondActRows[j].name) return false;
    }
  }
  return true;
}

static_assert(CodesFollowTheRows());
static_assert(EveryRowIsComplete());
static_assert(NamesAreUnique());

// Reached only when a constant look-up names no condact, which stops the build there.
inline const CondActInfo* NoSuchCondAct() { return nullptr; }

}  // namespace condact_detail

// Every row: the conditions in code order, then the actions.
constexpr std::span<const CondActInfo> CondActCatalogue() { return kCondActRows; }

// nullptr for a code that is no condact (0, between the conditions and the actions, past the
// last action).
constexpr const CondActInfo* CondActByCode(int code) {
  if (code >= 1 && code <= kConditionCount) return &kCondActRows[code - 1];
  if (code > kActionCodeBase && code <= kActionCodeBase + kActionCount) {
    return &kCondActRows[kConditionCount + code - kActionCodeBase - 1];
  }
  return nullptr;
}

// Names compare exactly: case-sensitive, whole token. nullptr when the name is unknown.
constexpr const CondActInfo* CondActByName(std::string_view name) {
  for (const CondActInfo& row : kCondActRows) {
    if (row.name == name) return &row;
  }
  return nullptr;
}

// The code of a condact named at run time; 0 when the name is unknown.
constexpr int FindCondAct(std::string_view name) {
  const CondActInfo* row = CondActByName(name);
  return row != nullptr ? row->code : 0;
}

// The code of a condact named in the source, as tests and fixtures name one; a name that is no
// condact does not compile.
consteval int CodeOf(std::string_view name) {
  // By the row itself, not a pointer to it: a build with the sanitizers cannot compare such a
  // pointer while compiling.
  for (const CondActInfo& row : kCondActRows) {
    if (row.name == name) return row.code;
  }
  return condact_detail::NoSuchCondAct()->code;
}

}  // namespace fw
