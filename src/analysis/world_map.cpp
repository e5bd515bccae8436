/*
 * Turns a project's locations and exits into rooms on a grid, lines between them, and cells for
 * numbers that exits name but no location has. BuildWorldMap has the compass placement fill the
 * grid first, then makes and sorts the rooms, then the lines, then the list of missing numbers.
 * PlaceTheRest must come last, since it needs all of these and the cells already taken. Where a
 * number is repeated, only the location that ProjectIndex returns for it becomes a room or
 * contributes lines.
 */
#include "analysis/world_map.h"

#include <algorithm>
#include <utility>

#include "analysis/map_grid.h"
#include "analysis/project_index.h"
#include "analysis/references.h"
#include "analysis/room_labels.h"
#include "core/str.h"

namespace fw {
namespace {

std::string SlotWords(const ProjectIndex& index, int slot) {
  const std::string_view word = index.MovementWord(slot);
  return word.empty() ? Str("exit ", slot) : std::string(word);
}

struct Way {
  Id from;
  Id to;
  std::string words;  // every exit from `from` to `to`
  MapDirection direction;
};

// A compass point before any other way, for the side the line leaves by.
MapDirection FirstWay(MapDirection had, MapDirection d) {
  // A non-compass way followed by north and then south gives north: the first compass point
  // replaces the other way, and later ones change nothing.
  if (had == MapDirection::kNone || (!IsCompass(had) && IsCompass(d))) return d;
  return had;
}

// One Way per pair of places that exits join, sorted by the pair.
std::vector<Way> Ways(const Project& p, const ProjectIndex& index, const SlotDirections& dirs) {
  struct Step {
    Id from, to;
    int slot;
  };
  std::vector<Step> steps;
  for (const MGameLocation& here : p.locations.All()) {
    if (index.Location(here.number) != &here) continue;
    for (int slot = 1; slot <= kMovementNouns; ++slot) {
      if (here.Exits[slot - 1] != 0) steps.push_back({here.number, here.Exits[slot - 1], slot});
    }
  }
  // Steps were added by ascending slot, and the stable sort keeps that order within a pair. If
  // slots 2 and 5 of room 3 both lead to 7, they become one Way with slot 2's word first. Exits
  // also relies on the order by pair for its binary search.
  std::stable_sort(steps.begin(), steps.end(), [](const Step& a, const Step& b) {
    return std::pair(a.from, a.to) < std::pair(b.from, b.to);
  });
  std::vector<Way> ways;
  for (const Step& s : steps) {
    if (ways.empty() || ways.back().from != s.from || ways.back().to != s.to) {
      ways.push_back({s.from, s.to, "", MapDirection::kNone});
    }
    ways.back().words += Str(ways.back().words.empty() ? "" : ", ", SlotWords(index, s.slot));
    ways.back().direction = FirstWay(ways.back().direction, dirs[s.slot - 1]);
  }
  return ways;
}

std::vector<MapExit> Exits(const Project& p, const ProjectIndex& index,
                           const SlotDirections& dirs) {
  const std::vector<Way> ways = Ways(p, index, dirs);
  const auto find = [&](Id from, Id to) -> const Way* {
    const auto it = std::lower_bound(
        ways.begin(), ways.end(), std::pair(from, to),
        [](const Way& w, std::pair<Id, Id> key) { return std::pair(w.from, w.to) < key; });
    return it != ways.end() && it->from == from && it->to == to ? &*it : nullptr;
  };
  std::vector<MapExit> exits;
  for (const Way& way : ways) {
    // A room that leads to itself would find its own Way here, so it is given no way back. For 3
    // to 7 and 7 to 3, the first makes the line with both sets of words and the second is skipped;
    // 7 to 3 alone is kept as a one-way line.
    const Way* back = way.from == way.to ? nullptr : find(way.to, way.from);
    if (back != nullptr && way.to < way.from) continue;  // drawn with the pair's first
    exits.push_back({way.from, way.to, !index.HasLocation(way.to), way.words,
                     back != nullptr ? back->words : "", way.direction,
                     back != nullptr ? back->direction : MapDirection::kNone});
  }
  return exits;
}

// Rooms no compass word placed go in a row below the others; missing places beside the first
// room that leads to them.
void PlaceTheRest(WorldMap& map, MapGrid& grid, const std::vector<std::size_t>& room_of) {
  // With Min() at (-2, -1) the row is y = -2, starting at x = -2; an empty grid starts at (0, 0).
  // Taking each cell makes the search move on for the next room.
  GridCell next{grid.Empty() ? 0 : grid.Min().x, grid.Empty() ? 0 : grid.Min().y - 1};
  for (MapRoom& room : map.rooms) {
    if (room.by_compass) continue;
    while (grid.Taken(next)) ++next.x;
    room.cell = next;
    grid.Take(next);
  }
  std::vector<Id> first_visitor(65536, 0);
  // The lines are sorted by `from`, so the first visitor is the lowest-numbered room that leads
  // there. Each entry of map.missing comes from these same lines and therefore has one.
  for (const MapExit& e : map.exits) {
    if (e.to_missing && first_visitor[e.to] == 0) first_visitor[e.to] = e.from;
  }
  for (MapMissing& missing : map.missing) {
    const GridCell from = map.rooms[room_of[first_visitor[missing.number]] - 1].cell;
    // If Near finds no cell, the one at x + 1 from that room is used, whatever it holds.
    missing.cell = grid.Near(from, {1, 0}).value_or(GridCell{from.x + 1, from.y});
    grid.Take(missing.cell);
  }
}

// A room's exits by slot, each one-way unless some exit of where it leads comes back.
std::vector<RoomExit> ExitsOf(const MGameLocation& here, const ProjectIndex& index,
                              const SlotDirections& dirs) {
  std::vector<RoomExit> exits;
  for (int slot = 1; slot <= kMovementNouns; ++slot) {
    const Id to = here.Exits[slot - 1];
    if (to == 0) continue;
    const MGameLocation* there = index.Location(to);
    // Any movement slot of `there` counts, not just the opposite direction. A room that leads to
    // itself finds its own number and so is not one-way.
    const bool back =
        there != nullptr && std::find(there->Exits.begin(), there->Exits.begin() + kMovementNouns,
                                      here.number) != there->Exits.begin() + kMovementNouns;
    exits.push_back({slot, SlotWords(index, slot), dirs[slot - 1], to, there == nullptr, !back});
  }
  return exits;
}

}  // namespace

WorldMap BuildWorldMap(const Project& p, bool with_objects) {
  const ProjectIndex index(p);
  const std::vector<bool> reached = ReachableLocations(p, index, CollectReferences(p));
  MapGrid grid;
  const SlotDirections dirs = DirectionsOf(p.vocabulary);
  const auto cells = PlaceOnGrid(p, index, dirs, &grid);
  std::vector<const MGameLocation*> played;
  for (const MGameLocation& here : p.locations.All()) {
    if (index.Location(here.number) == &here) played.push_back(&here);
  }
  std::vector<std::string_view> texts;
  texts.reserve(played.size());
  for (const MGameLocation* l : played) texts.push_back(l->text);
  const std::vector<std::size_t> starts = RoomLabelStarts(texts);
  std::vector<std::string> labels = RoomLabels(texts);
  WorldMap map;
  for (std::size_t i = 0; i < played.size(); ++i) {
    const MGameLocation& here = *played[i];
    // A location without a cell gets a default one and by_compass false, which tells PlaceTheRest
    // to give it a real cell.
    const auto& cell = cells[here.number];
    const std::string_view rest = texts[i].substr(starts[i]);
    map.rooms.push_back({here.number,
                         std::move(labels[i]),
                         here.number == p.settings.StartLocation,
                         reached[here.number],
                         cell.value_or(GridCell{}),
                         cell.has_value(),
                         {},
                         here.text,
                         FirstSentence(rest),
                         ExitsOf(here, index, dirs)});
  }
  // Sorting has to wait until the loop is done, because labels and starts go by position in
  // `played`. room_of has to be filled afterwards, because it stores sorted positions: rooms 5, 2,
  // 9 become 2, 5, 9, and room_of[5] is 2.
  std::stable_sort(map.rooms.begin(), map.rooms.end(),
                   [](const MapRoom& a, const MapRoom& b) { return a.number < b.number; });
  std::vector<std::size_t> room_of(65536, 0);  // position + 1
  for (std::size_t i = 0; i < map.rooms.size(); ++i) room_of[map.rooms[i].number] = i + 1;
  if (with_objects) {
    for (const GameObject& o : p.objects.All()) {
      // Zero means that no room has this number, so an object that starts elsewhere is left out.
      if (room_of[o.StartLoc] != 0)
        map.rooms[room_of[o.StartLoc] - 1].objects.push_back(o.ShortName);
    }
  }
  map.exits = Exits(p, index, dirs);
  // One flag per number lists a place once however many rooms lead to it, and reading the flags in
  // order gives ascending numbers.
  std::vector<bool> missing(65536, false);
  for (const MapExit& e : map.exits) {
    if (e.to_missing) missing[e.to] = true;
  }
  for (std::size_t n = 1; n < missing.size(); ++n) {
    if (missing[n]) map.missing.push_back({static_cast<Id>(n), {}});
  }
  PlaceTheRest(map, grid, room_of);
  return map;
}

}  // namespace fw
