/*
 * Checks the condact catalogue against a second list written by hand, then checks the functions
 * that find a row by name or by code. Each row's packed signature is decoded through
 * SignatureValue, DataItemKind and DataItemCount, and the result has to agree with the kinds and
 * the count held on the row. The list and the catalogue are walked side by side by index, so a new
 * condact needs its entry here at the same position.
 */
#include "database/condacts.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace fw {
namespace {

// One-letter aliases let the table below be read as a grid. The underscore stands for a data item
// the condact does not take, and the count check further down relies on that.
constexpr ParamKind _ = ParamKind::kNone;
constexpr ParamKind L = ParamKind::kLocation;
constexpr ParamKind M = ParamKind::kMessage;
constexpr ParamKind I = ParamKind::kIntMessage;
constexpr ParamKind O = ParamKind::kObject;
constexpr ParamKind T = ParamKind::kTable;
constexpr ParamKind N = ParamKind::kNumber;
constexpr ParamKind F = ParamKind::kFlag;
constexpr ParamKind B = ParamKind::kBulb;
constexpr ParamKind W = ParamKind::kWord;

// One reference row, with data1 and data2 in the order the values are typed after the name. There
// is no count field, because the test derives the count from the kinds that are not none.
struct Expected {
  int code;
  const char* name;
  ParamKind data1;
  ParamKind data2;
};

// Written out from the language's reference table, not from the catalogue's signatures.
constexpr Expected kExpected[] = {
    {1, "QUIT", _, _},       {2, "AT", L, _},           {3, "NOTAT", L, _},
    {4, "ATGREATER", L, _},  {5, "ATLESS", L, _},       {6, "PRESENT", O, _},
    {7, "ABSENT", O, _},     {8, "WEARING", O, _},      {9, "NOTWEARING", O, _},
    {10, "CARRYING", O, _},  {11, "NOTCARRYING", O, _}, {12, "ZERO", F, _},
    {13, "NOTZERO", F, _},   {14, "ON", B, _},          {15, "OFF", B, _},
    {16, "ADJECT1", W, _},   {17, "ADVERB", W, _},      {18, "PREPOSITION", W, _},
    {19, "NOUN2", W, _},     {20, "ADJECT2", W, _},     {21, "CHANCE", N, _},
    {22, "ATBETWEEN", L, L}, {23, "ISAT", O, L},        {24, "ISNOTAT", O, L},
    {25, "EQ", F, N},        {26, "NOTEQ", F, N},       {27, "GREATER", F, N},
    {28, "LESSTHAN", F, N},  {29, "SAME", F, F},        {30, "NOTSAME", F, F},
    {31, "LESS", F, F},      {32, "MORE", F, F},        {101, "DROPALL", _, _},
    {102, "AUTOG", _, _},    {103, "AUTOD", _, _},      {104, "AUTOW", _, _},
    {105, "AUTOR", _, _},    {106, "WHATO", _, _},      {107, "TURNS", _, _},
    {108, "SCORE", _, _},    {109, "CLS", _, _},        {110, "NEWLINE", _, _},
    {111, "LISTOBJ", _, _},  {112, "INVEN", _, _},      {113, "DESC", _, _},
    {114, "DONE", _, _},     {115, "NOTDONE", _, _},    {116, "END", _, _},
    {117, "SAVE", _, _},     {118, "LOAD", _, _},       {119, "ANYKEY", _, _},
    {120, "NEWTEXT", _, _},  {121, "GET", O, _},        {122, "DROP", O, _},
    {123, "WEAR", O, _},     {124, "REMOVE", O, _},     {125, "CREATE", O, _},
    {126, "DESTROY", O, _},  {127, "PUTO", L, _},       {128, "AUTOP", L, _},
    {129, "AUTOT", L, _},    {130, "SET", F, _},        {131, "CLEAR", F, _},
    {132, "TURNON", B, _},   {133, "TURNOFF", B, _},    {134, "RANDOM", F, _},
    {135, "MOVE", F, _},     {136, "GOTO", L, _},       {137, "WEIGHT", F, _},
    {138, "PRINT", F, _},    {139, "MES", M, _},        {140, "MESSAGE", M, _},
    {141, "INTMESS", I, _},  {142, "BG", N, _},         {143, "FG", N, _},
    {144, "LISTAT", O, _},   {145, "PAUSE", N, _},      {146, "TABLE", T, _},
    {147, "DOALL", L, _},    {148, "SWAP", O, O},       {149, "PLACE", O, L},
    {150, "PUTIN", O, L},    {151, "TAKEOUT", O, L},    {152, "COPYOO", O, O},
    {153, "COPYOF", O, F},   {154, "COPYFO", F, O},     {155, "PLUS", F, N},
    {156, "MINUS", F, N},    {157, "ADD", F, F},        {158, "SUB", F, F},
    {159, "COPYFF", F, F},   {160, "BEEP", N, N},       {161, "ABILITY", N, N},
    {162, "EXAMINE", O, _},  {163, "AUTOE", _, _},      {164, "LET", F, N},
};

TEST(CondActCatalogue, EveryRowsSignatureGivesTheListedKinds) {
  const auto catalogue = CondActCatalogue();
  // Must stop the test on a mismatch: the loop uses catalogue positions to index kExpected, and a
  // longer catalogue would read past the end of the array.
  ASSERT_EQ(catalogue.size(), std::size(kExpected));
  for (std::size_t i = 0; i < catalogue.size(); ++i) {
    const CondActInfo& row = catalogue[i];
    const Expected& want = kExpected[i];
    SCOPED_TRACE(want.name);
    EXPECT_EQ(row.code, want.code);
    EXPECT_EQ(row.name, want.name);
    const int signature = SignatureValue(row.signature);
    EXPECT_EQ(DataItemKind(signature, 0), want.data1);
    EXPECT_EQ(DataItemKind(signature, 1), want.data2);
    EXPECT_EQ(row.kinds[0], want.data1);
    EXPECT_EQ(row.kinds[1], want.data2);
    // Each comparison yields 0 or 1, so ISAT with an object and a location gives 2, AT gives 1 and
    // QUIT gives 0.
    EXPECT_EQ(row.data_count, (want.data1 != _) + (want.data2 != _));
    EXPECT_EQ(DataItemCount(signature), row.data_count);
  }
}

TEST(CondActCatalogue, OnlyTheWordConditionsNameAWordType) {
  const std::pair<const char*, WordType> word_conditions[] = {{"ADJECT1", kAdjective},
                                                              {"ADVERB", kAdverb},
                                                              {"PREPOSITION", kPreposition},
                                                              {"NOUN2", kNoun},
                                                              {"ADJECT2", kAdjective}};
  for (const CondActInfo& row : CondActCatalogue()) {
    // Starts again from no type for each row, so a word type set on a condact outside the short
    // list fails as well.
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
  // The leading zero matters: 09 is one item of kind word in first place, while 47 is object then
  // flag and 74 the reverse. 10 is the edge case: it counts as one item, yet both kinds come out
  // as none.
  for (const Case& c : {Case{"00", 0, _, _}, Case{"09", 1, W, _}, Case{"10", 1, _, _},
                        Case{"11", 2, L, L}, Case{"47", 2, O, F}, Case{"74", 2, F, O}}) {
    const int s = SignatureValue(c.signature);
    EXPECT_EQ(DataItemCount(s), c.count) << c.signature;
    EXPECT_EQ(DataItemKind(s, 0), c.first) << c.signature;
    EXPECT_EQ(DataItemKind(s, 1), c.second) << c.signature;
  }
}

TEST(CondActLookups, EveryNameAndCodeFindsItsRow) {
  std::set<std::string> names;
  for (const CondActInfo& row : CondActCatalogue()) {
    SCOPED_TRACE(row.name);
    EXPECT_TRUE(names.insert(std::string(row.name)).second) << "name twice";
    EXPECT_EQ(FindCondAct(row.name), row.code);
    // Compares addresses, so the lookup has to return the catalogue's own row and not an equal
    // copy.
    EXPECT_EQ(CondActByCode(row.code), &row);
    // Conditions and actions are numbered separately, and 0 means the name belongs to the other
    // group.
    EXPECT_EQ(FindCondition(row.name), row.IsAction() ? 0 : row.Position());
    EXPECT_EQ(FindAction(row.name), row.IsAction() ? row.Position() : 0);
  }
  // Fixed numbers, because the loop above takes its expectations from the rows themselves: LET has
  // code 164 but is action 64, while MORE is 32 both as code and as condition.
  EXPECT_EQ(FindCondition("MORE"), 32);
  EXPECT_EQ(FindAction("LET"), 64);
  EXPECT_EQ(FindCondAct("LET"), 164);
}

TEST(CondActLookups, UnknownNamesAndCodesFindNothing) {
  // Matching is exact in case, blanks and length. NOTCARRYINGX is unknown here although an entry
  // text may contain it, since there the tokenizer cuts it to eleven characters before the lookup.
  for (const char* name : {"", "at", "At", "AT ", " AT", "ATX", "NOTCARRYINGX", "A"}) {
    EXPECT_EQ(FindCondAct(name), 0) << '"' << name << '"';
    EXPECT_EQ(FindCondition(name), 0) << name;
    EXPECT_EQ(FindAction(name), 0) << name;
  }
  // Valid codes run from 1 to 32 and from 101 to 164, so 0, 33, 100 and 165 sit right outside the
  // two ranges.
  for (int code : {-1, 0, 33, 50, 100, 165, 255, 65535}) {
    EXPECT_EQ(CondActByCode(code), nullptr) << code;
  }
}

}  // namespace
}  // namespace fw
