// fw_make_grid_game FOLDER WALKTHROUGH [LINES]: the terminal player's speed test. Writes a game
// of 100 rooms in a 10 by 10 grid into FOLDER and a walkthrough of LINES lines (20000 unless
// told) into WALKTHROUGH; bench/play_bench.sh times the player on them.
//
// The game: rooms 1 to 100, row by row, each with exits NORTH, SOUTH, EAST and WEST to its
// neighbours; objects P1 to P50, object k in room 2k; table 1 holds LISTOBJ; table 3 handles
// TAKE (AUTOG DONE), DROP (AUTOD DONE), INVENTORY (INVEN DONE) and LOOK (DESC).
// The walkthrough snakes through the grid and back, takes every object lying in the room it enters
// and drops it two moves later, with INVENTORY every 10 moves and LOOK every 7.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "core/project_lock.h"
#include "core/str.h"
#include "core/trace_sink.h"
#include "database/entry_compiler.h"
#include "database/project.h"

namespace fw {
namespace {

constexpr int kSide = 10;
constexpr int kRooms = kSide * kSide;
constexpr int kObjects = 50;
constexpr Id kNorth = 1, kSouth = 2, kEast = 3, kWest = 4;
constexpr Id kTake = 1, kDrop = 2, kInventory = 3, kLook = 4;

Id RoomAt(int row, int col) { return static_cast<Id>(row * kSide + col + 1); }

// The parser keeps letters only, so an object's noun spells its number in letters: P1 is PB,
// P26 is PBA.
std::string NounOf(int k) {
  std::string letters;
  for (int n = k; n > 0; n /= 26) letters.insert(letters.begin(), static_cast<char>('A' + n % 26));
  return "P" + letters;
}

void AddWords(Project& p) {
  const std::pair<const char*, Id> nouns[] = {
      {"NORTH", kNorth}, {"SOUTH", kSouth}, {"EAST", kEast}, {"WEST", kWest}};
  for (const auto& [text, value] : nouns) p.vocabulary.Append({text, kNoun, value});
  const std::pair<const char*, Id> verbs[] = {
      {"TAKE", kTake}, {"DROP", kDrop}, {"INVENTORY", kInventory}, {"LOOK", kLook}};
  for (const auto& [text, value] : verbs) p.vocabulary.Append({text, kVerb, value});
  for (int k = 1; k <= kObjects; ++k)
    p.vocabulary.Append({NounOf(k), kNoun, static_cast<Id>(20 + k)});
}

void AddRooms(Project& p) {
  for (int row = 0; row < kSide; ++row) {
    for (int col = 0; col < kSide; ++col) {
      MGameLocation room;
      room.number = RoomAt(row, col);
      room.text = Str("You are in room ", room.number, " of the grid.");
      if (row > 0) room.Exits[kNorth - 1] = RoomAt(row - 1, col);
      if (row < kSide - 1) room.Exits[kSouth - 1] = RoomAt(row + 1, col);
      if (col < kSide - 1) room.Exits[kEast - 1] = RoomAt(row, col + 1);
      if (col > 0) room.Exits[kWest - 1] = RoomAt(row, col - 1);
      p.locations.Append(std::move(room));
    }
  }
}

void AddObjects(Project& p) {
  for (int k = 1; k <= kObjects; ++k) {
    GameObject object;
    object.Number = static_cast<Id>(k);
    object.ShortName = Str("P", k);
    object.StartLoc = static_cast<Id>(2 * k);
    object.Noun = static_cast<Id>(20 + k);
    object.Weight = 1;
    p.objects.AddObject(std::move(object));
  }
}

bool AddTables(Project& p) {
  const struct {
    Id table;
    Id verb;
    const char* text;
  } entries[] = {
      {1, 0, "LISTOBJ"},        {3, kTake, "AUTOG DONE"},
      {3, kDrop, "AUTOD DONE"}, {3, kInventory, "INVEN DONE"},
      {3, kLook, "DESC"},
  };
  for (Id number : {Id{1}, Id{3}}) p.tables.AddTable(MGameTable{{}, number});
  NullTrace trace;
  for (const auto& e : entries) {
    int error_position = 0;
    auto entry = CompileEntry(p, trace, e.text, e.verb, 0, error_position);
    if (!entry) return false;
    AppendEntry(p.tables.GetTableAt(p.tables.FindTable(e.table)), std::move(*entry));
  }
  p.tables.SortTables();
  return true;
}

// The snake: east along row 0, a step south, west along row 1, ... and back the same way.
std::vector<Id> SnakeMoves() {
  std::vector<Id> there;
  for (int row = 0; row < kSide; ++row) {
    for (int step = 0; step < kSide - 1; ++step) there.push_back(row % 2 == 0 ? kEast : kWest);
    if (row < kSide - 1) there.push_back(kSouth);
  }
  std::vector<Id> back;
  for (auto it = there.rbegin(); it != there.rend(); ++it) {
    back.push_back(*it == kEast ? kWest : *it == kWest ? kEast : kNorth);
  }
  there.insert(there.end(), back.begin(), back.end());
  return there;
}

struct Walker {
  std::vector<int> at;  // where each object lies, 0 when carried
  int room = 1;
  std::vector<std::pair<int, int>> to_drop;  // object, move after which it is dropped
  std::vector<std::string> lines;
  std::size_t limit;

  bool Full() const { return lines.size() >= limit; }
  void Say(std::string line) {
    if (!Full()) lines.push_back(std::move(line));
  }
};

std::vector<std::string> Walkthrough(std::size_t limit) {
  Walker w;
  w.limit = limit;
  w.at.assign(kObjects + 1, 0);
  for (int k = 1; k <= kObjects; ++k) w.at[k] = 2 * k;
  const std::vector<Id> snake = SnakeMoves();
  const char* names[] = {"", "NORTH", "SOUTH", "EAST", "WEST"};
  const int deltas[] = {0, -kSide, kSide, 1, -1};
  for (int move = 1; !w.Full(); ++move) {
    const Id direction = snake[static_cast<std::size_t>(move - 1) % snake.size()];
    w.Say(names[direction]);
    w.room += deltas[direction];
    // What lies here is taken first, so that what is dropped here stays for the next pass.
    for (int k = 1; k <= kObjects; ++k) {
      if (w.at[static_cast<std::size_t>(k)] == w.room) {
        w.Say("TAKE " + NounOf(k));
        w.at[static_cast<std::size_t>(k)] = 0;
        w.to_drop.emplace_back(k, move + 2);
      }
    }
    for (auto it = w.to_drop.begin(); it != w.to_drop.end();) {
      if (it->second == move) {
        w.Say("DROP " + NounOf(it->first));
        w.at[static_cast<std::size_t>(it->first)] = w.room;
        it = w.to_drop.erase(it);
      } else {
        ++it;
      }
    }
    if (move % 10 == 0) w.Say("INVENTORY");
    if (move % 7 == 0) w.Say("LOOK");
  }
  return w.lines;
}

}  // namespace
}  // namespace fw

int main(int argc, char** argv) {
  if (argc < 3 || argc > 4) {
    std::fprintf(stderr, "usage: fw_make_grid_game FOLDER WALKTHROUGH [LINES]\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::filesystem::create_directories(dir);
  const auto lock = fw::ProjectLock::Acquire(dir, "fw_make_grid_game");
  if (!lock) {
    std::fprintf(stderr, "fw_make_grid_game: %s\n", lock.error().c_str());
    return 1;
  }
  fw::Project project(dir);
  project.settings = {1, fw::kObjects, 1000};
  fw::AddWords(project);
  fw::AddRooms(project);
  fw::AddObjects(project);
  if (!fw::AddTables(project)) {
    std::fprintf(stderr, "an entry did not compile\n");
    return 1;
  }
  // No Project.Int: the player takes the 53 defaults, as it does for any project without one.
  for (fw::ProjectFile file :
       {fw::ProjectFile::kSettings, fw::ProjectFile::kVocabulary, fw::ProjectFile::kLocations,
        fw::ProjectFile::kObjects, fw::ProjectFile::kTables}) {
    if (!project.Save(file)) return 1;
  }
  std::ofstream walk(argv[2], std::ios::binary | std::ios::trunc);
  for (const std::string& line : fw::Walkthrough(argc == 4 ? std::stoul(argv[3]) : 20000)) {
    walk << line << '\n';
  }
  return walk ? 0 : 1;
}
