/*
 * Turns the running game into labelled text entries, grouped in sections, for a view to show.
 * ReadGameState builds the sections in a fixed order and then compares each with the section at
 * the same position in the snapshot before. Labels identify entries across snapshots, so changing
 * a label's wording also changes what is marked as changed. The list of lit bulbs is kept in the
 * snapshot because the next reading needs it to find those that went off.
 */
#include "interpreter/game_state.h"

#include <algorithm>
#include <unordered_map>

#include "core/str.h"
#include "database/objects.h"
#include "interpreter/flags.h"

namespace fw {
namespace {

// The first words of a location's text, its line breaks as blanks.
std::string FirstWords(std::string_view text) {
  // Runs of blanks collapse to one, so "A dark\r\n  cave" gives "A dark cave".
  std::string words;
  std::size_t count = 0;
  std::size_t pos = 0;
  while (count < kLocationWords) {
    pos = text.find_first_not_of(" \r\n\t", pos);
    if (pos == std::string_view::npos) return words;
    // The last word has no blank after it; the search then gives npos, which is cut back to the
    // text's length.
    const std::size_t end = std::min(text.find_first_of(" \r\n\t", pos), text.size());
    if (!words.empty()) words += ' ';
    words.append(text.substr(pos, end - pos));
    pos = end;
    ++count;
  }
  // The dots appear only when a ninth word exists; trailing blanks alone do not add them.
  if (text.find_first_not_of(" \r\n\t", pos) != std::string_view::npos) words += " ...";
  return words;
}

std::string LocationValue(const PlayContext& game) {
  const Id here = game.Here();
  const std::size_t pos = game.project.locations.FindLocation(here);
  if (pos == kNotFound) return Str(here, " (no such location)");
  return Str(here, ": ", FirstWords(game.project.locations.At(pos).text));
}

// A plain number may be a room or the container the object lies in. The two share one range of
// numbers, so the text does not say which.
std::string ObjectPlace(Id location) {
  switch (location) {
    case LocCarried:
      return "carried";
    case LocWorn:
      return "worn";
    case LocNotCreated:
      return "not created";
    case 0:
      return "nowhere (0)";
    default:
      return Str(location);
  }
}

// Zero means the phrase had no such word. A number the vocabulary has no text for is shown alone.
std::string WordValue(const PlayContext& game, Id value, WordType type) {
  if (value == 0) return "0";
  const std::string text = game.project.vocabulary.WordTextOf(value, type);
  return text.empty() ? Str(value) : Str(value, " ", text);
}

StateSection Objects(const PlayContext& game) {
  StateSection section{"Objects", {}};
  const MGameObject& objects = game.project.objects;
  section.entries.reserve(objects.ObjectCount());
  for (std::size_t i = 0; i < objects.ObjectCount(); ++i) {
    const GameObject& object = *objects.ObjectAt(i);
    section.entries.push_back(
        {Str("Object ", object.Number, " ", object.ShortName), ObjectPlace(object.Location)});
  }
  return section;
}

// The bulbs on now, and those on before that are off now: both lists ascend, so one merge.
StateSection Bulbs(const std::vector<std::int64_t>& on, const GameStateSnapshot* before) {
  StateSection section{"Bulbs on", {}};
  const std::vector<std::int64_t> none;
  const std::vector<std::int64_t>& was = before ? before->bulbs_on : none;
  std::size_t i = 0;
  std::size_t k = 0;
  while (i < on.size() || k < was.size()) {
    // With 2 and 5 on now and 2 and 3 on before, this lists 2 on, 3 off, 5 on. A bulb in both
    // lists moves both positions on, or it would be listed again as off.
    if (k == was.size() || (i < on.size() && on[i] <= was[k])) {
      if (k < was.size() && was[k] == on[i]) ++k;
      section.entries.push_back({Str("Bulb ", on[i++]), "on"});
    } else {
      section.entries.push_back({Str("Bulb ", was[k++]), "off"});
    }
  }
  return section;
}

// Marks what differs from the same section of the snapshot before. Entries mostly stand where
// they stood, so each is compared with its place first, and looked up only when that is another.
void MarkChanges(StateSection& section, const StateSection* before) {
  // Without an earlier snapshot, entries keep their default of unchanged, so a new game shows no
  // marks.
  if (before == nullptr) return;
  std::unordered_map<std::string_view, const std::string*> was;
  for (std::size_t i = 0; i < section.entries.size(); ++i) {
    StateEntry& entry = section.entries[i];
    if (i < before->entries.size() && before->entries[i].label == entry.label) {
      entry.changed = before->entries[i].value != entry.value;
      continue;
    }
    // The lookup table is filled at the first entry found out of place, so a section that kept its
    // order never pays for it. Its keys and values point into the earlier snapshot, which must
    // outlive this call.
    if (was.empty()) {
      for (const StateEntry& old : before->entries) was.emplace(old.label, &old.value);
    }
    const auto it = was.find(entry.label);
    // An entry with no predecessor counts as changed, such as a bulb just lit or a flag newly
    // watched.
    entry.changed = it == was.end() || *it->second != entry.value;
  }
}

}  // namespace

GameStateSnapshot ReadGameState(const PlayContext& game, const std::vector<Id>& watched,
                                const GameStateSnapshot* before) {
  GameStateSnapshot s;
  s.sections.push_back({"Location", {{"Player's location", LocationValue(game)}}});
  s.sections.push_back({"Turns", {{"Turns played", Str(game.Flag(kFlagTurns))}}});
  StateSection flags{"Flags", {}};
  for (Id n = 0; n <= kLastListedFlag; ++n)
    flags.entries.push_back({Str("Flag ", n), Str(game.Flag(n))});
  for (Id n : watched) {
    // Lower flags are already listed above, so watching flag 7 does not list it twice.
    if (n > kLastListedFlag) flags.entries.push_back({Str("Flag ", n), Str(game.Flag(n))});
  }
  s.sections.push_back(std::move(flags));
  // Counting upwards gives the ascending order that the merge in Bulbs relies on.
  for (std::int64_t n = 0; n < kStoreSize; ++n) {
    if (game.bulbs.Get(n)) s.bulbs_on.push_back(n);
  }
  s.sections.push_back(Bulbs(s.bulbs_on, before));
  s.sections.push_back(Objects(game));
  s.sections.push_back({"Last phrase",
                        {{"Verb", WordValue(game, game.Verb(), kVerb)},
                         {"Noun", WordValue(game, game.Noun1(), kNoun)},
                         {"Adjective", WordValue(game, game.Adjective1(), kAdjective)}}});
  for (std::size_t i = 0; i < s.sections.size(); ++i) {
    // Sections are paired by position alone. One added only under some condition would pair the
    // wrong sections or read past the end of the earlier list.
    MarkChanges(s.sections[i], before ? &before->sections[i] : nullptr);
  }
  return s;
}

// Values and change marks are ignored. A bulb going off keeps the shape for that turn, since its
// entry stays as "off"; the shape changes a turn later, when the entry disappears.
bool SameShape(const GameStateSnapshot& a, const GameStateSnapshot& b) {
  if (a.sections.size() != b.sections.size()) return false;
  for (std::size_t s = 0; s < a.sections.size(); ++s) {
    const StateSection& x = a.sections[s];
    const StateSection& y = b.sections[s];
    if (x.title != y.title || x.entries.size() != y.entries.size()) return false;
    for (std::size_t e = 0; e < x.entries.size(); ++e) {
      if (x.entries[e].label != y.entries[e].label) return false;
    }
  }
  return true;
}

}  // namespace fw
