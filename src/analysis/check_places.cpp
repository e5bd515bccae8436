// The starting location, the exits and which locations a player can get to.

#include <array>

#include "analysis/check_context.h"
#include "core/str.h"

namespace fw {
namespace {

constexpr int kUnusedSlot = kExitCount;  // stored and edited, never followed in play

RecordRef ExitRef(const MGameLocation& here, std::size_t pos, int slot) {
  RecordRef ref = Ref(RecordKind::kLocation, here.number, pos);
  ref.exit = slot;
  return ref;
}

// Most exits are sound, so the exit's name is looked up only for a finding.
void CheckExit(CheckContext& c, const std::array<std::string, kExitCount>& names,
               const MGameLocation& here, std::size_t pos, int slot) {
  const Id to = here.Exits[slot - 1];
  const std::string& exit = names[static_cast<std::size_t>(slot - 1)];
  if (slot == kUnusedSlot) {
    c.Add(Severity::kWarning, ProjectFile::kLocations, ExitRef(here, pos, slot),
          Str(exit, " leads to location ", to, ", but play never follows exit 14"));
    return;
  }
  if (!c.index.HasLocation(to)) {
    c.Add(Severity::kError, ProjectFile::kLocations, ExitRef(here, pos, slot),
          Str(exit, " leads to location ", to, ", which does not exist"));
  }
  if (c.index.MovementWord(slot).empty()) {
    c.Add(Severity::kWarning, ProjectFile::kLocations, ExitRef(here, pos, slot),
          Str(exit, " leads to location ", to, ", but no noun has the value ", slot,
              ", so the player cannot type it"));
  }
}

}  // namespace

// The Test button plays no game while one of these collections is empty.
void CheckPlayable(CheckContext& c) {
  const struct {
    ProjectFile file;
    std::size_t count;
    std::string_view what;
  } needed[] = {
      {ProjectFile::kVocabulary, c.project.vocabulary.Count(), "words"},
      {ProjectFile::kLocations, c.project.locations.Count(), "locations"},
      {ProjectFile::kIntMessages, c.project.int_messages.Count(), "internal messages"},
      {ProjectFile::kTables, c.project.tables.GetTableCount(), "action tables"},
  };
  for (const auto& n : needed) {
    if (n.count != 0) continue;
    c.Add(Severity::kError, n.file, RecordRef{},
          Str("holds no ", n.what, ", so the game cannot be played"));
  }
}

void CheckStartLocation(CheckContext& c) {
  const Id start = c.project.settings.StartLocation;
  const RecordRef ref = Ref(RecordKind::kSettings, start);
  if (start == 0) {
    c.Add(Severity::kError, ProjectFile::kSettings, ref,
          "no starting location is set, so the game cannot be played");
  } else if (!c.index.HasLocation(start)) {
    c.Add(Severity::kError, ProjectFile::kSettings, ref,
          Str("the game starts at location ", start, ", which does not exist"));
  }
}

void CheckExits(CheckContext& c) {
  std::array<std::string, kExitCount> names;
  for (int slot = 1; slot <= kExitCount; ++slot) {
    names[static_cast<std::size_t>(slot - 1)] = ExitName(c.index, slot);
  }
  const auto& locations = c.project.locations.All();
  // Whether an exit warns depends on its slot alone; where many do, room for them is made once.
  std::size_t warnings = 0;
  for (const MGameLocation& here : locations) {
    for (int slot = 1; slot <= kExitCount; ++slot) {
      warnings +=
          here.Exits[slot - 1] != 0 && (slot == kUnusedSlot || c.index.MovementWord(slot).empty());
    }
  }
  auto& warned = c.findings.Group(Severity::kWarning);
  warned.reserve(warned.size() + warnings);
  for (std::size_t pos = 0; pos < locations.size(); ++pos) {
    for (int slot = 1; slot <= kExitCount; ++slot) {
      if (locations[pos].Exits[slot - 1] != 0) CheckExit(c, names, locations[pos], pos, slot);
    }
  }
}

void CheckReachable(CheckContext& c, const TableReferences& refs) {
  // Without a start every location would be reported; the start's own finding says enough.
  if (!c.index.HasLocation(c.project.settings.StartLocation)) return;
  const std::vector<bool> reached = ReachableLocations(c.project, c.index, refs);
  const auto& locations = c.project.locations.All();
  std::vector<std::size_t> unreached;
  for (std::size_t pos = 0; pos < locations.size(); ++pos) {
    const Id n = locations[pos].number;
    // A number used twice is reported once, at the location play uses.
    if (!reached[n] && c.index.Location(n) == &locations[pos] && !IsContainerInside(c.index, n)) {
      unreached.push_back(pos);
    }
  }
  // After a million warned exits, the warnings grow once, by what is added, instead of doubling.
  auto& warned = c.findings.Group(Severity::kWarning);
  warned.reserve(warned.size() + unreached.size());
  for (const std::size_t pos : unreached) {
    const Id n = locations[pos].number;
    c.Add(Severity::kWarning, ProjectFile::kLocations, Ref(RecordKind::kLocation, n, pos),
          "cannot be reached: no exit, GOTO or MOVE leads here from the starting location");
  }
}

}  // namespace fw
