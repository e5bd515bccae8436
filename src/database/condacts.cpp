/*
 * Builds one constant table of condacts at compile time from two short lists, conditions first and
 * actions after them, and answers lookups by code and by name from it. A row's code is written
 * nowhere: it follows from the row's place in its list, so inserting, removing or reordering rows
 * renumbers those behind and changes what the codes in compiled entries mean. Lookups by code turn
 * the code back into an index, while lookups by name scan one part of the table and count from 1,
 * which leaves 0 free for an unknown name.
 */
#include "database/condacts.h"

namespace fw {
namespace {

// The hand-written part of a row; MakeRow derives the rest. word_type is set just for the word
// items that must be of one particular type.
struct Listed {
  std::string_view name;
  std::string_view signature;
  WordType word_type = kNoType;
};

// In code order: a row's place in its list is its position.
constexpr std::array<Listed, kConditionCount> kConditions = {{
    {"QUIT", "00"},
    {"AT", "01"},
    {"NOTAT", "01"},
    {"ATGREATER", "01"},
    {"ATLESS", "01"},
    {"PRESENT", "04"},
    {"ABSENT", "04"},
    {"WEARING", "04"},
    {"NOTWEARING", "04"},
    {"CARRYING", "04"},
    {"NOTCARRYING", "04"},
    {"ZERO", "07"},
    {"NOTZERO", "07"},
    {"ON", "08"},
    {"OFF", "08"},
    {"ADJECT1", "09", kAdjective},
    {"ADVERB", "09", kAdverb},
    {"PREPOSITION", "09", kPreposition},
    {"NOUN2", "09", kNoun},
    {"ADJECT2", "09", kAdjective},
    {"CHANCE", "06"},
    {"ATBETWEEN", "11"},
    {"ISAT", "41"},
    {"ISNOTAT", "41"},
    {"EQ", "76"},
    {"NOTEQ", "76"},
    {"GREATER", "76"},
    {"LESSTHAN", "76"},
    {"SAME", "77"},
    {"NOTSAME", "77"},
    {"LESS", "77"},
    {"MORE", "77"},
}};

// A list shorter than its count does not compile, because the rows left over have no signature
// digits for MakeRow to read.
constexpr std::array<Listed, kActionCount> kActions = {{
    {"DROPALL", "00"},
    {"AUTOG", "00"},
    {"AUTOD", "00"},
    {"AUTOW", "00"},
    {"AUTOR", "00"},
    {"WHATO", "00"},
    {"TURNS", "00"},
    {"SCORE", "00"},
    {"CLS", "00"},
    {"NEWLINE", "00"},
    {"LISTOBJ", "00"},
    {"INVEN", "00"},
    {"DESC", "00"},
    {"DONE", "00"},
    {"NOTDONE", "00"},
    {"END", "00"},
    {"SAVE", "00"},
    {"LOAD", "00"},
    {"ANYKEY", "00"},
    {"NEWTEXT", "00"},
    {"GET", "04"},
    {"DROP", "04"},
    {"WEAR", "04"},
    {"REMOVE", "04"},
    {"CREATE", "04"},
    {"DESTROY", "04"},
    {"PUTO", "01"},
    {"AUTOP", "01"},
    {"AUTOT", "01"},
    {"SET", "07"},
    {"CLEAR", "07"},
    {"TURNON", "08"},
    {"TURNOFF", "08"},
    {"RANDOM", "07"},
    {"MOVE", "07"},
    {"GOTO", "01"},
    {"WEIGHT", "07"},
    {"PRINT", "07"},
    {"MES", "02"},
    {"MESSAGE", "02"},
    {"INTMESS", "03"},
    {"BG", "06"},
    {"FG", "06"},
    {"LISTAT", "04"},
    {"PAUSE", "06"},
    {"TABLE", "05"},
    {"DOALL", "01"},
    {"SWAP", "44"},
    // PUTIN and TAKEOUT name a container, yet their second item is checked as a location.
    {"PLACE", "41"},
    {"PUTIN", "41"},
    {"TAKEOUT", "41"},
    {"COPYOO", "44"},
    {"COPYOF", "47"},
    {"COPYFO", "74"},
    {"PLUS", "76"},
    {"MINUS", "76"},
    {"ADD", "77"},
    {"SUB", "77"},
    {"COPYFF", "77"},
    {"BEEP", "66"},
    {"ABILITY", "66"},
    {"EXAMINE", "04"},
    {"AUTOE", "00"},
    {"LET", "76"},
}};

// Derives the item count and kinds from the signature: "47" gives two items, an object and a flag,
// while "07" gives a single flag and kNone as the second kind.
constexpr CondActInfo MakeRow(const Listed& entry, int code) {
  const int signature = SignatureValue(entry.signature);
  return CondActInfo{entry.name,
                     code,
                     entry.signature,
                     DataItemCount(signature),
                     {DataItemKind(signature, 0), DataItemKind(signature, 1)},
                     entry.word_type};
}

constexpr std::array<CondActInfo, kCondActCount> BuildCatalogue() {
  std::array<CondActInfo, kCondActCount> rows{};
  for (int p = 0; p < kConditionCount; ++p) rows[p] = MakeRow(kConditions[p], p + 1);
  for (int p = 0; p < kActionCount; ++p) {
    // GET is the 21st action, so p is 20: it lands in row 52 with code 121.
    rows[kConditionCount + p] = MakeRow(kActions[p], kActionCodeBase + p + 1);
  }
  return rows;
}

constexpr std::array<CondActInfo, kCondActCount> kCatalogue = BuildCatalogue();

// The name limit equals the length to which SplitTokens cuts a token, so a longer name could never
// match what an author types.
constexpr bool WellFormed() {
  for (const CondActInfo& row : kCatalogue) {
    if (row.name.empty() || row.name.size() > kMaxCondActName || row.signature.size() != 2) {
      return false;
    }
    for (char digit : row.signature) {
      if (digit < '0' || digit > '9') return false;
    }
    // A word type only makes sense for a row with a word item.
    if (row.word_type != kNoType && row.kinds[0] != ParamKind::kWord) return false;
  }
  return true;
}
static_assert(WellFormed());

int PositionIn(std::span<const CondActInfo> rows, std::string_view name) {
  for (std::size_t i = 0; i < rows.size(); ++i) {
    if (rows[i].name == name) return static_cast<int>(i) + 1;
  }
  return 0;
}

}  // namespace

// The table has static storage, so spans and row pointers taken from it stay valid for the whole
// run.
std::span<const CondActInfo> CondActCatalogue() { return kCatalogue; }

const CondActInfo* CondActByCode(int code) {
  if (code >= 1 && code <= kConditionCount) return &kCatalogue[code - 1];
  if (code > kActionCodeBase && code <= kActionCodeBase + kActionCount) {
    // Undoes the numbering of BuildCatalogue: code 101 gives 32 + 101 - 100 - 1 = 32, the first
    // row after the conditions.
    return &kCatalogue[kConditionCount + code - kActionCodeBase - 1];
  }
  return nullptr;
}

int FindCondition(std::string_view name) {
  return PositionIn(CondActCatalogue().first(kConditionCount), name);
}

int FindAction(std::string_view name) {
  // Dropping the conditions first makes the position count from 1 within the actions.
  return PositionIn(CondActCatalogue().subspan(kConditionCount), name);
}

int FindCondAct(std::string_view name) {
  // Actions are tried first, so an action would win if both lists held the same name. A
  // condition's position already is its code, and the 0 for an unknown name makes CondActByCode
  // answer nullptr.
  if (const int action = FindAction(name)) return kActionCodeBase + action;
  return FindCondition(name);
}

}  // namespace fw
