/*
 * Puts into words what a condition looked at, for a reader following play. ConditionSaw finds the
 * condact by its code, finds its row in kSeen by name, and the row's Sees value decides which part
 * of the play context is read. Nothing in the game is changed: values are read again after the
 * test, so they describe the present state.
 */
#include "interpreter/condition_seen.h"

#include <array>
#include <string_view>

#include "core/str.h"
#include "database/condacts.h"
#include "database/objects.h"

namespace fw {
namespace {

// What a condition looks at, by the kinds of value a condition tests.
enum class Sees { kHere, kObject, kFlag, kTwoFlags, kBulb, kWord, kChance, kAnswer };

// Ties a condact's name to the kind of value it tests. The last two fields matter only for word
// conditions and keep their defaults elsewhere.
struct SeenRow {
  std::string_view condact;
  Sees sees;
  Id word_flag = 0;  // for kWord: the flag of the phrase that holds the word
  std::string_view word = {};
};

// Names must match the catalogue's exactly, because RowOf compares whole strings; a condition
// without a row gives an empty text.
constexpr std::array<SeenRow, 32> kSeen{{
    {"QUIT", Sees::kAnswer},
    {"AT", Sees::kHere},
    {"NOTAT", Sees::kHere},
    {"ATGREATER", Sees::kHere},
    {"ATLESS", Sees::kHere},
    {"ATBETWEEN", Sees::kHere},
    {"PRESENT", Sees::kObject},
    {"ABSENT", Sees::kObject},
    {"WEARING", Sees::kObject},
    {"NOTWEARING", Sees::kObject},
    {"CARRYING", Sees::kObject},
    {"NOTCARRYING", Sees::kObject},
    {"ISAT", Sees::kObject},
    {"ISNOTAT", Sees::kObject},
    {"ZERO", Sees::kFlag},
    {"NOTZERO", Sees::kFlag},
    {"EQ", Sees::kFlag},
    {"NOTEQ", Sees::kFlag},
    {"GREATER", Sees::kFlag},
    {"LESSTHAN", Sees::kFlag},
    {"SAME", Sees::kTwoFlags},
    {"NOTSAME", Sees::kTwoFlags},
    {"LESS", Sees::kTwoFlags},
    {"MORE", Sees::kTwoFlags},
    {"ON", Sees::kBulb},
    {"OFF", Sees::kBulb},
    {"ADJECT1", Sees::kWord, kFlagAdjective1, "first adjective"},
    {"ADVERB", Sees::kWord, kFlagAdverb, "adverb"},
    {"PREPOSITION", Sees::kWord, kFlagPreposition, "preposition"},
    {"NOUN2", Sees::kWord, kFlagNoun2, "second noun"},
    {"ADJECT2", Sees::kWord, kFlagAdjective2, "second adjective"},
    {"CHANCE", Sees::kChance},
}};

const SeenRow* RowOf(std::string_view name) {
  for (const SeenRow& row : kSeen) {
    if (row.condact == name) return &row;
  }
  return nullptr;
}

// The special values are tested before the player's own location. With the player at 2, an object
// at 2 is "here, at location 2" and one at 5 is "at location 5".
std::string Place(const PlayContext& ctx, Id at) {
  switch (at) {
    case LocCarried:
      return "carried";
    case LocWorn:
      return "worn";
    case LocNotCreated:
      return "not created";
    case kLocNowhere:
      return "nowhere";
    case kNotFound:
      return "missing";
    default:
      return at == ctx.Here() ? Str("here, at location ", at) : Str("at location ", at);
  }
}

std::string Flag(const PlayContext& ctx, Id f) { return Str("flag ", f, " is ", ctx.Flag(f)); }

}  // namespace

std::string ConditionSaw(const PlayContext& ctx, const MGameCondAct& c) {
  const CondActInfo* info = CondActByCode(c.Code);
  // Unknown codes and actions are stopped before the name lookup, so info is not read when it is
  // null.
  const SeenRow* row = info == nullptr || info->IsAction() ? nullptr : RowOf(info->name);
  if (row == nullptr) return {};
  switch (row->sees) {
    case Sees::kHere:
      return Str("the player is at location ", ctx.Here());
    case Sees::kObject: {
      const Id at = ctx.project.objects.GetObjectLocation(c.Data1);
      // A number without an object gets its own sentence, so Place is not asked about it.
      return at == kNotFound ? Str("there is no object ", c.Data1)
                             : Str("object ", c.Data1, " is ", Place(ctx, at));
    }
    case Sees::kFlag:
      // Only the flag's present value is told, not the number it was compared with: EQ 12 5 with 4
      // in the flag gives "flag 12 is 4".
      return Flag(ctx, c.Data1);
    case Sees::kTwoFlags:
      return Str(Flag(ctx, c.Data1), ", ", Flag(ctx, c.Data2));
    case Sees::kBulb:
      return Str("bulb ", c.Data1, ctx.bulbs.Get(c.Data1) ? " is on" : " is off");
    case Sees::kWord:
      // The value is the word's number from the flag, not its spelling, and the wanted word is
      // left out.
      return Str("the phrase's ", row->word, " is ", ctx.Flag(row->word_flag));
    case Sees::kChance:
      // Drawing again would give another number and disturb the random sequence, so no value is
      // given.
      return "a chance drawn at random";
    case Sees::kAnswer:
      return "the player's answer";
  }
  return {};
}

}  // namespace fw
