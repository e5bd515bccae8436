/*
 * Sorts findings into kinds by their wording alone: KindOf searches a message for fixed phrases in
 * the order of kSigns and takes the first that occurs, and KindName turns the kind into a short
 * label. The phrases repeat parts of the messages that the checks write, so rewording a message
 * there can move its findings to another kind or to kOther. Nothing is stored between calls.
 */
#include "analysis/finding_kind.h"

#include <array>

namespace fw {
namespace {

// The phrase must lie outside the parts that vary, such as numbers and names, since it is compared
// letter for letter.
struct KindSign {
  std::string_view says;  // words only this kind's messages hold
  FindingKind kind;
};

// The first sign a message holds tells its kind. The many findings of a large project are most
// often about exits, so those come first; the start's "which does not exist" before an exit's.
constexpr KindSign kSigns[] = {
    {"play never follows exit 14", FindingKind::kExitNotFollowed},
    {"so the player cannot type it", FindingKind::kExitUntypable},
    {"cannot be reached:", FindingKind::kUnreachable},
    {"the game starts at location ", FindingKind::kStartMissing},
    {"no starting location is set", FindingKind::kStartMissing},
    {", which does not exist", FindingKind::kExitNowhere},
    {"so the game cannot be played", FindingKind::kUnplayable},
    {", which is not a container", FindingKind::kNotContainer},
    {"which is neither a location nor an object", FindingKind::kObjectNowhere},
    {"so the player cannot refer to it", FindingKind::kObjectWordUnknown},
    {"form a loop", FindingKind::kContainerLoop},
    {"); the extra lines do nothing", FindingKind::kWordRepeated},
    {"); the parser uses only the last", FindingKind::kWordRepeated},
    {" have this number; ", FindingKind::kNumberRepeated},
    {"is missing, but the interpreter prints it", FindingKind::kInternalMessageMissing},
    {"does not compile", FindingKind::kDoesNotCompile},
    {" is no condition or action", FindingKind::kUnknownCode},
    {"matches entries to commands", FindingKind::kEntryWordUnknown},
    {"no command the player types matches the entry", FindingKind::kEntryWordUnknown},
    {": there is no ", FindingKind::kItemNamesNothing},
    {" has the value ", FindingKind::kItemNamesNothing},
    {" is a location but not a container object", FindingKind::kItemNamesNothing},
    {"holds no conditions or actions", FindingKind::kEmptyEntry},
    {"no TABLE action runs it", FindingKind::kTableNeverRuns},
    {"no MES or MESSAGE prints it", FindingKind::kMessageNeverPrinted},
    {"nothing refers to ", FindingKind::kObjectUnused},
    {"the load keeps only the first", FindingKind::kLostAtSave},
    {", did you mean ", FindingKind::kSpelling},
    {", not a known word", FindingKind::kSpelling},
    {"The check covers what was loaded.", FindingKind::kNotLoaded},
};

// KindName indexes this list with the kind's value, so the names must stand in the order of the
// FindingKind enumerators. The compiler rejects too many names, but a missing one only leaves an
// empty name at the end.
constexpr std::array<std::string_view, kFindingKindCount> kNames = {
    "exit that play never follows",
    "exit no word selects",
    "starting location missing",
    "exit leads nowhere",
    "location cannot be reached",
    "game cannot be played",
    "object starts in what is no container",
    "object starts nowhere",
    "object word unknown",
    "containers in a loop",
    "word listed again",
    "number used again",
    "internal message missing",
    "item names nothing",
    "unknown condition or action",
    "entry word unknown",
    "empty entry",
    "table never runs",
    "message never printed",
    "object never used",
    "lost at the next save",
    "entry does not compile",
    "spelling",
    "file not read whole",
    "other problem",
};

}  // namespace

// Some messages hold several signs. "exit 3 leads to location 7, but no noun has the value 3, so
// the player cannot type it" also contains " has the value ", yet becomes kExitUntypable because
// that sign is listed earlier. A new sign therefore belongs before any broader one that its
// messages also contain.
FindingKind KindOf(const Finding& finding) {
  const std::string_view message = finding.message;
  for (const KindSign& sign : kSigns) {
    if (message.find(sign.says) != std::string_view::npos) return sign.kind;
  }
  // A message without a known phrase still gets a kind, so callers need no case for failure.
  return FindingKind::kOther;
}

// The index is not checked, so the kind must be a real enumerator below kFindingKindCount. The
// view refers to a string literal and stays valid for the whole run.
std::string_view KindName(FindingKind kind) { return kNames[static_cast<std::size_t>(kind)]; }

}  // namespace fw
