/*
 * Supplies the help text for condacts: what each one does, what its parameters are, and which
 * values each kind of parameter takes. Both tables are indexed directly and never searched, so the
 * order of their rows is what ties a text to its condact or kind. NoteOf turns a catalogue row
 * into an index into kNotes, while KindName and KindValues use the kind's own value as the index.
 * A compile-time check guards the order of the kinds and the presence of every note, but the order
 * of the notes must be kept by hand.
 */
#include "database/condact_notes.h"

#include <algorithm>

namespace fw {
namespace {

// In the catalogue's order: the 32 conditions, then the 64 actions. "here" is the player's
// location (flag 4); "the phrase's object" is the object that the phrase's first noun and
// adjective name.
constexpr std::array<CondActNote, kCondActCount> kNotes = {{
    // Conditions.
    {"asks the player whether to quit; true when the answer is Yes", {}},
    {"true when the player is at location a", {"a"}},
    {"true when the player is not at location a", {"a"}},
    {"true when the player's location number is greater than a", {"a"}},
    {"true when the player's location number is less than a", {"a"}},
    {"true when object o is carried, worn or here", {"o"}},
    {"true when object o is neither carried, nor worn, nor here", {"o"}},
    {"true when object o is worn", {"o"}},
    {"true when object o is not worn", {"o"}},
    {"true when object o is carried", {"o"}},
    {"true when object o is not carried", {"o"}},
    {"true when flag f is 0", {"f"}},
    {"true when flag f is not 0", {"f"}},
    {"true when bulb b is on", {"b"}},
    {"true when bulb b is off", {"b"}},
    {"true when the phrase's first adjective is w (flag 18)", {"w, an adjective"}},
    {"true when the phrase's adverb is w (flag 19)", {"w, an adverb"}},
    {"true when the phrase's preposition is w (flag 20)", {"w, a preposition"}},
    {"true when the phrase's second noun is w (flag 21)", {"w, a noun"}},
    {"true when the phrase's second adjective is w (flag 22)", {"w, an adjective"}},
    {"true with a chance of p + 1 in 100, always from 99 up", {"p, the chance"}},
    {"true when the player's location number lies strictly between a and b",
     {"a, the lower", "b, the upper"}},
    {"true when object o is at location l", {"o", "l"}},
    {"true when object o is not at location l", {"o", "l"}},
    {"true when flag f holds v", {"f", "v"}},
    {"true when flag f does not hold v", {"f", "v"}},
    {"true when flag f holds more than v", {"f", "v"}},
    {"true when flag f holds less than v", {"f", "v"}},
    {"true when flags f and g hold the same value", {"f", "g"}},
    {"true when flags f and g hold different values", {"f", "g"}},
    {"true when flag f holds less than flag g", {"f", "g"}},
    {"true when flag f holds more than flag g", {"f", "g"}},
    // Actions.
    {"drops every worn object here", {}},
    {"takes the phrase's object, as GET does; stops the entry when it cannot", {}},
    {"drops the phrase's object, as DROP does; stops the entry when it cannot", {}},
    {"puts on the phrase's object, as WEAR does; stops the entry when it cannot", {}},
    {"takes off the phrase's object, as REMOVE does; stops the entry when it cannot", {}},
    {"does nothing in play", {}},
    {"prints the number of turns played", {}},
    {"prints the score (flag 27)", {}},
    {"clears the play window's screen", {}},
    {"prints an empty row", {}},
    {"lists the objects here", {}},
    {"lists the objects carried and worn", {}},
    {"describes the player's location again and runs table 1; ends the entry and the table", {}},
    {"ends the entry and the table, as an entry that has done its work", {}},
    {"ends the entry and the table, as an entry that did nothing", {}},
    {"ends the game; the player chooses to play again or to stop", {}},
    {"does nothing in play", {}},
    {"does nothing in play", {}},
    {"waits for the player to press a key", {}},
    {"as the last item of an entry, ends the table and discards the rest of the line", {}},
    {"takes object o when it is here and the carrying limits admit it; stops the entry when it "
     "cannot",
     {"o"}},
    {"drops the carried object o here; stops the entry when it cannot", {"o"}},
    {"puts on the carried, wearable object o; stops the entry when it cannot", {"o"}},
    {"takes off the worn object o; stops the entry when it cannot", {"o"}},
    {"brings object o here", {"o"}},
    {"takes object o out of the game (to 65512, not created)", {"o"}},
    {"does nothing in play", {"l"}},
    {"puts the phrase's object into container c, as PUTIN does", {"c (a container)"}},
    {"takes the phrase's object out of container c, as TAKEOUT does", {"c (a container)"}},
    {"sets flag f to 65500", {"f"}},
    {"sets flag f to 0", {"f"}},
    {"turns bulb b on", {"b"}},
    {"turns bulb b off", {"b"}},
    {"sets flag f to a random number from 0 to 99", {"f"}},
    {"follows the exit of the phrase's first noun from the location held in flag f; fails "
     "when there is none",
     {"f, holding a location"}},
    {"moves the player to location l, without describing it", {"l"}},
    {"sets flag f to the weight carried and worn, with what held containers hold", {"f"}},
    {"prints the value of flag f, leaving the row open", {"f"}},
    {"prints message n, leaving the row open", {"n"}},
    {"prints message n and ends the row", {"n"}},
    {"prints internal message n, naming the phrase's objects for its _ and &", {"n"}},
    {"sets the play window's background colour", {"n, the colour from 1 to 15"}},
    {"sets the play window's text colour", {"n, the colour from 1 to 15"}},
    {"lists the objects at the location numbered l (checked as an object number)",
     {"l, a location's number"}},
    {"pauses for a moment too short to see", {"n, the length"}},
    {"runs table t on the same phrase", {"t"}},
    {"does nothing in play", {"l"}},
    {"exchanges the locations of objects a and b", {"a", "b"}},
    {"puts object o at location l", {"o", "l"}},
    {"puts the carried object o into container c; stops the entry when it cannot",
     {"o", "c (a container)"}},
    {"takes object o out of container c; stops the entry when it cannot", {"o", "c (a container)"}},
    {"puts object b where object a is", {"a", "b, moved"}},
    {"sets flag f to the location of object o", {"o", "f"}},
    {"puts object o at the location held in flag f", {"f", "o"}},
    {"adds v to flag f, up to 65500", {"f", "v"}},
    {"subtracts v from flag f, down to 0", {"f", "v"}},
    {"adds flag f to flag g, up to 65500", {"f, added", "g, changed"}},
    {"subtracts flag f from flag g, down to 0", {"f, subtracted", "g, changed"}},
    {"copies flag f into flag g", {"f, copied", "g, changed"}},
    {"sounds the system's alert", {"ignored", "ignored"}},
    {"sets the carrying limits: the weight and the number of objects",
     {"w, the greatest weight", "n, the most objects"}},
    {"prints the description of object o when it is carried, worn or here", {"o"}},
    {"examines the phrase's object, as EXAMINE does; fails the entry when it is not here", {}},
    {"sets flag f to v", {"f", "v"}},
}};

// The text for one kind of parameter: a short name, and a phrase for the values it accepts. The
// kind is stored as well, although the index already implies it, so that the check below can
// compare the two.
struct KindText {
  ParamKind kind;
  std::string_view name;
  std::string_view values;
};

// Rows stand in the order of ParamKind's values, because the lookups use the value as the index. A
// new kind needs a row at its own value and a larger array size: the check walks these rows, not
// the enumeration, and the lookups have no bounds check. kNone keeps its row, with empty texts, so
// that the kinds after it stay at the right index.
constexpr std::array<KindText, 10> kKinds = {{
    {ParamKind::kNone, "", ""},
    {ParamKind::kLocation, "location",
     "a location that exists, or 65510 (worn), 65511 (carried), 65512 (not created)"},
    {ParamKind::kMessage, "message", "a message that exists"},
    {ParamKind::kIntMessage, "internal message", "an internal message that exists"},
    {ParamKind::kObject, "object", "an object that exists"},
    {ParamKind::kTable, "table", "a table that exists"},
    {ParamKind::kNumber, "number", "any number from 0 to 65535"},
    {ParamKind::kFlag, "flag", "a flag number from 0 to 256"},
    {ParamKind::kBulb, "bulb", "a bulb number from 0 to 256"},
    {ParamKind::kWord, "word", "the value of a word of the type the condact names"},
}};

// Runs at compile time over both tables. It cannot tell whether a note describes the right
// condact: two notes that change places still pass, and each condact would then show the other's
// text. Whoever inserts or moves a note must compare the order with the catalogue.
constexpr bool NotesFitTheCatalogue() {
  for (const KindText& k : kKinds) {
    // Looks up each row by its own kind and expects to land on the same kind. If the object and
    // table rows, at 4 and 5, changed places, the row now at 4 would say kTable, look at index 5,
    // find kObject there and fail.
    if (kKinds[static_cast<int>(k.kind)].kind != k.kind) return false;
  }
  for (const CondActNote& note : kNotes) {
    // Elements without an initialiser are left empty, so a note forgotten anywhere in the list
    // moves the later ones up and leaves the last one blank, which is caught here. Parameter texts
    // are not tested, since many condacts take none.
    if (note.does.empty()) return false;
  }
  return true;
}
// A failed check stops the build, so the lookups need no test of the order at run time.
static_assert(NotesFitTheCatalogue());

}  // namespace

// The reference is to a constant table and stays valid for the whole run, so callers may keep it.
const CondActNote& NoteOf(const CondActInfo& row) {
  // Positions count from 1 within conditions and within actions separately, while kNotes holds
  // both in one run, actions last. Condition 1 gives 0 and condition 32 gives 31; action 1 gives
  // 32 + 1 - 1 = 32, the note on dropping every worn object, and action 64 gives 95, the last one.
  const int index = row.IsAction() ? kConditionCount + row.Position() - 1 : row.Position() - 1;
  // The clamp keeps the access inside the array: a condition at position 0 would give -1 and gets
  // the first note instead. It does not make such a row meaningful, so the row should come from
  // the catalogue.
  return kNotes[static_cast<std::size_t>(std::clamp(index, 0, kCondActCount - 1))];
}

// The view points at a string literal, so it outlives any caller. The kind must be one that has a
// row in kKinds.
std::string_view KindName(ParamKind kind) { return kKinds[static_cast<int>(kind)].name; }
std::string_view KindValues(ParamKind kind) { return kKinds[static_cast<int>(kind)].values; }

}  // namespace fw
