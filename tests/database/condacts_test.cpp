/*
 * Checks that the catalogue of condacts agrees with itself and with the look-ups built on it. One
 * pass over all rows compares each signature with the item count and kinds stored beside it, each
 * code with the row's place, and each look-up with the row it should return. The other tests fix
 * the word types, the reading of signatures and the answers for unknown names and codes. The
 * expected values come mostly from the rows and the count constants, so a wrong entry shows up as
 * a disagreement between two of them.
 */
#include "database/condacts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "database/param_kinds.h"

namespace fw {
namespace {

// Short names that let the signature cases below be read as small tables.
constexpr ParamKind _ = ParamKind::kNone;
constexpr ParamKind L = ParamKind::kLocation;
constexpr ParamKind O = ParamKind::kObject;
constexpr ParamKind F = ParamKind::kFlag;
constexpr ParamKind W = ParamKind::kWord;

// Every row holds all its condact needs, and every table read from the rows agrees with them.
// The list itself (names, codes, kinds, items) is checked whole by docs/condacts.md.
TEST(CondActCatalogue, EveryRowIsCompleteAndEveryDerivedTableAgrees) {
  const auto catalogue = CondActCatalogue();
  ASSERT_EQ(catalogue.size(), static_cast<std::size_t>(kCondActCount));
  std::set<std::string> names;
  // An ordered set, so that its last element is the highest code when it is compared with
  // kMaxCondActCode.
  std::set<int> codes;
  int conditions = 0;
  for (const CondActInfo& row : catalogue) {
    SCOPED_TRACE(row.name);
    // Complete.
    EXPECT_FALSE(row.name.empty());
    EXPECT_LE(row.name.size(), kMaxCondActName);
    EXPECT_TRUE(names.insert(std::string(row.name)).second) << "name twice";
    EXPECT_TRUE(codes.insert(row.code).second) << "code twice";
    ASSERT_EQ(row.signature.size(), 2u);
    const int signature = SignatureValue(row.signature);
    EXPECT_EQ(row.data_count, DataItemCount(signature));
    EXPECT_FALSE(row.note.does.empty());
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(row.kinds[i], DataItemKind(signature, i)) << "item " << i + 1;
      EXPECT_EQ(row.note.items[i].empty(), i >= row.data_count) << "item " << i + 1;
      if (i < row.data_count) {
        EXPECT_FALSE(KindName(row.kinds[i]).empty()) << "item " << i + 1;
        EXPECT_FALSE(KindValues(row.kinds[i]).empty()) << "item " << i + 1;
      }
    }
    // A negative container_item means that the condact takes no container. Otherwise it is the
    // index of an item, which must be of the location kind and be called a container in its note.
    if (row.container_item >= 0) {
      ASSERT_LT(row.container_item, row.data_count);
      EXPECT_EQ(row.kinds[row.container_item], L);
      EXPECT_NE(row.note.items[row.container_item].find("container"), std::string_view::npos);
    }
    if (row.player_move == PlayerMove::kToItem1) {
      EXPECT_EQ(row.kinds[0], L);
    }
    // The flag is the condition and the second item the destination, so both items must be there.
    if (row.player_move == PlayerMove::kToItem2WhenItem1Holds) {
      EXPECT_EQ(row.kinds[0], F);
      EXPECT_EQ(row.data_count, 2);
    }
    if (row.does_nothing_in_play) {
      EXPECT_EQ(row.note.does, "does nothing in play");
    }
    // The conditions come first, numbered from 1; the actions from kActionCodeBase + 1.
    conditions += row.IsAction() ? 0 : 1;
    // The pointer difference gives the index only because row is a reference into the catalogue; a
    // copy would break it. Place 0 has code 1, and the first action, at place kConditionCount, has
    // code kActionCodeBase + 1.
    const int place = static_cast<int>(&row - catalogue.data());
    EXPECT_EQ(row.code, row.IsAction() ? kActionCodeBase + place - kConditionCount + 1 : place + 1);
    // The look-ups.
    EXPECT_EQ(CondActByCode(row.code), &row);
    EXPECT_EQ(CondActByName(row.name), &row);
    EXPECT_EQ(FindCondAct(row.name), row.code);
  }
  EXPECT_EQ(conditions, kConditionCount);
  EXPECT_EQ(kCondActCount - conditions, kActionCount);
  EXPECT_EQ(*codes.rbegin(), kMaxCondActCode);
  EXPECT_LT(kConditionCount, kActionCodeBase);
  // Runs from below the first code to just past the last, so the gap between the conditions and
  // the actions is covered and must find nothing.
  for (int code = -1; code <= kMaxCondActCode + 1; ++code) {
    EXPECT_EQ(CondActByCode(code) != nullptr, codes.contains(code)) << code;
  }
  // These also prove that CodeOf can be worked out at compile time.
  static_assert(CodeOf(kCondActRows.front().name) == kCondActRows.front().code);
  static_assert(CodeOf(kCondActRows.back().name) == kCondActRows.back().code);
}

TEST(CondActCatalogue, OnlyTheWordConditionsNameAWordType) {
  const std::pair<const char*, WordType> word_conditions[] = {{"ADJECT1", kAdjective},
                                                              {"ADVERB", kAdverb},
                                                              {"PREPOSITION", kPreposition},
                                                              {"NOUN2", kNoun},
                                                              {"ADJECT2", kAdjective}};
  for (const CondActInfo& row : CondActCatalogue()) {
    // A row that is not listed above must have no word type, so a type set on the wrong row fails
    // too.
    WordType want = kNoType;
    for (const auto& [name, type] : word_conditions) {
      if (row.name == name) want = type;
    }
    EXPECT_EQ(row.word_type, want) << row.name;
  }
}

TEST(CondActCatalogue, SignaturesReadAsTwoDigitNumbers) {
  struct Case {
    const char* signature;
    int count;
    ParamKind first;
    ParamKind second;
  };
  // Each digit is the kind of one item: "47" is an object then a flag, "74" the reverse. Two
  // values do not follow this: "09" is a single word item, placed first, and "10" is one item
  // without a kind, not a location.
  for (const Case& c : {Case{"00", 0, _, _}, Case{"09", 1, W, _}, Case{"10", 1, _, _},
                        Case{"11", 2, L, L}, Case{"47", 2, O, F}, Case{"74", 2, F, O}}) {
    const int s = SignatureValue(c.signature);
    EXPECT_EQ(DataItemCount(s), c.count) << c.signature;
    EXPECT_EQ(DataItemKind(s, 0), c.first) << c.signature;
    EXPECT_EQ(DataItemKind(s, 1), c.second) << c.signature;
  }
}

TEST(CondActLookups, UnknownNamesAndCodesFindNothing) {
  // Names match whole and in capitals only, with no trimming and no prefixes. The answer 0 can
  // mean "not found" because codes start at 1.
  for (const char* name : {"", "at", "At", "AT ", " AT", "ATX", "NOTCARRYINGX", "A"}) {
    EXPECT_EQ(FindCondAct(name), 0) << '"' << name << '"';
    EXPECT_EQ(CondActByName(name), nullptr) << '"' << name << '"';
  }
  // kConditionCount + 1 and kActionCodeBase lie in the gap between the two groups, on either side
  // of which real codes begin.
  for (int code : {-1, 0, kConditionCount + 1, kActionCodeBase, kMaxCondActCode + 1, 255, 65535}) {
    EXPECT_EQ(CondActByCode(code), nullptr) << code;
  }
}

}  // namespace
}  // namespace fw
