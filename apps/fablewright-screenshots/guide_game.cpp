/*
 * Builds a small adventure game in memory from constant tables and saves it as project files. The
 * words go in first because the things' nouns and the entries' verbs and nouns are looked up in
 * the vocabulary. The action entries come last, compiled against the filled project, and nothing
 * is saved until all of them compile. The tables refer to each other by plain numbers, so
 * renumbering a place, thing or message means changing the entries and exits that name it.
 */
#include "guide_game.h"

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "core/trace_sink.h"
#include "database/entry_compiler.h"
#include "database/int_messages.h"
#include "database/project.h"

namespace fw::guide {
namespace {

// Each table below is one step of the guide, in the order the guide takes them.

struct Word {
  std::string_view text;
  WordType type;
  Id value;
};

// Words: the four directions (movement nouns 1 to 4), the verbs and the nouns of the things.
constexpr Word kWords[] = {
    {"NORTH", kNoun, 1}, {"N", kNoun, 1},     {"SOUTH", kNoun, 2},  {"S", kNoun, 2},
    {"EAST", kNoun, 3},  {"E", kNoun, 3},     {"WEST", kNoun, 4},   {"W", kNoun, 4},
    {"GET", kVerb, 20},  {"TAKE", kVerb, 20}, {"DROP", kVerb, 21},  {"INVENTORY", kVerb, 22},
    {"I", kVerb, 22},    {"LOOK", kVerb, 23}, {"L", kVerb, 23},     {"OPEN", kVerb, 24},
    {"QUIT", kVerb, 25}, {"KEY", kNoun, 50},  {"CHEST", kNoun, 51}, {"COIN", kNoun, 52},
    {"GOLD", kNoun, 52},
};

// Each exit pairs a direction's word value from kWords with the number of another place: {2, 1} in
// the cottage means south to the garden.
struct Place {
  Id number;
  std::string_view text;
  std::vector<std::pair<Id, Id>> exits;  // movement noun, destination
};

const Place kPlaces[] = {
    {1, "You are in an overgrown garden. A path leads north to a cottage.", {{1, 2}}},
    {2,
     "You are in a small cottage. The garden is south, and a low door leads east.",
     {{2, 1}, {3, 3}}},
    {3, "You are in a dusty store room. The only way out is west.", {{4, 2}}},
};

// The noun must be spelled as in kWords, since its value is looked up there. The chest's weight of
// 50 is above the MaxWeight of 10 in kSettings, while the key and the coin weigh 2 together.
struct Thing {
  Id number;
  std::string_view short_name;
  Id start;
  std::string_view noun;
  Id weight;
  std::string_view description;
};

// The coin starts at LocNotCreated and comes into the game through CREATE 3 in the last OPEN CHEST
// entry.
const Thing kThings[] = {
    {1, "a rusty key", 1, "KEY", 1, "An old iron key, red with rust."},
    {2, "a wooden chest", 3, "CHEST", 50, "A heavy chest with a brass lock."},
    {3, "a gold coin", LocNotCreated, "COIN", 1, "A coin of bright gold."},
};

// A message's number is its position counted from 1, so the entries' MESSAGE 2 is the second line
// here. Inserting one earlier shifts the numbers after it.
constexpr std::string_view kMessages[] = {
    "The chest is locked.",
    "The key turns with a click and the lid swings up. Inside lies a gold coin!",
    "The chest is already open.",
};

// The text is the source that CompileEntry reads, and "*" as verb or noun stands for any word. The
// order of the three OPEN CHEST entries matters: the last does not test ON 1 itself, but relies on
// the one before it to have dealt with a chest already open.
struct Entry {
  Id table;
  std::string_view verb;
  std::string_view noun;
  std::string_view text;
};

// Table 3 runs on the player's every phrase; its entries are tried in this order.
constexpr Entry kEntries[] = {
    {3, "GET", "*", "AUTOG DONE"},
    {3, "DROP", "*", "AUTOD DONE"},
    {3, "INVENTORY", "*", "INVEN DONE"},
    {3, "LOOK", "*", "DESC"},
    {3, "OPEN", "CHEST", "PRESENT 2 NOTCARRYING 1 MESSAGE 1 DONE"},
    {3, "OPEN", "CHEST", "PRESENT 2 ON 1 MESSAGE 3 DONE"},
    {3, "OPEN", "CHEST", "PRESENT 2 TURNON 1 CREATE 3 PLUS 27 10 MESSAGE 2 DONE"},
    {3, "QUIT", "*", "QUIT END"},
};

// StartLocation is the garden's number in kPlaces, and MaxObjects equals the three rows of
// kThings.
constexpr GameSettings kSettings = {.StartLocation = 1, .MaxObjects = 3, .MaxWeight = 10};

void AddWords(Project& p) {
  for (const Word& w : kWords)
    p.vocabulary.Append(MGameVocab{std::string(w.text), w.type, w.value});
}

void AddPlaces(Project& p) {
  for (const Place& place : kPlaces) {
    MGameLocation location;
    location.number = place.number;
    location.text = place.text;
    // Directions count from 1 and Exits from 0, so the cottage's {2, 1} and {3, 3} set Exits[1] to
    // 1 and Exits[2] to 3.
    for (const auto& [direction, to] : place.exits) location.Exits[direction - 1] = to;
    p.locations.Append(std::move(location));
  }
}

void AddThings(Project& p) {
  for (const Thing& t : kThings) {
    GameObject object;
    object.Number = t.number;
    object.ShortName = t.short_name;
    object.StartLoc = t.start;
    // Needs AddWords to have run: "KEY" becomes 50 here.
    object.Noun = p.vocabulary.WordValueOf(t.noun);
    object.Weight = t.weight;
    object.Description = t.description;
    p.objects.AddObject(std::move(object));
  }
}

void AddMessages(Project& p) {
  Id number = 1;
  for (std::string_view text : kMessages)
    p.messages.Append(MGameMessage{number++, std::string(text)});
  AddDefaultIntMessages(p.int_messages);
}

Id WordOrAny(const Project& p, std::string_view text) {
  return text == "*" ? kAnyWord : p.vocabulary.WordValueOf(text);
}

bool AddTables(Project& p) {
  // Tables 1 and 2 are created too, though every entry goes into table 3.
  for (Id number : {1, 2, 3}) {
    MGameTable table;
    table.TableNumber = number;
    p.tables.AddTable(std::move(table));
  }
  for (const Entry& e : kEntries) {
    CapturedTrace trace;
    int error_position = 0;
    auto entry =
        CompileEntry(p, trace, e.text, WordOrAny(p, e.verb), WordOrAny(p, e.noun), error_position);
    if (!entry) {
      std::fprintf(stderr, "the guide's entry \"%s\" is refused at token %d\n",
                   std::string(e.text).c_str(), error_position);
      return false;
    }
    // FindTable turns the table's number into the position GetTableAt takes. Entries are appended
    // in the order of kEntries, which keeps the order the game depends on.
    AppendEntry(p.tables.GetTableAt(p.tables.FindTable(e.table)), std::move(*entry));
  }
  return true;
}

}  // namespace

bool WriteGuideGame(const std::filesystem::path& dir) {
  std::error_code error;
  std::filesystem::create_directories(dir, error);
  Project project(dir);
  AddWords(project);
  AddPlaces(project);
  AddThings(project);
  AddMessages(project);
  // A folder that could not be created is noticed here, before anything is saved.
  if (error || !AddTables(project)) return false;
  project.settings = kSettings;
  // Walks the ProjectFile values from 0 up and stops at the first failure, so files saved before
  // it stay in the folder.
  for (std::size_t f = 0; f < kProjectFileCount; ++f) {
    const auto file = static_cast<ProjectFile>(f);
    if (const Status saved = project.Save(file); !saved) {
      std::fprintf(stderr, "cannot write %s: %s\n", std::string(FileName(file)).c_str(),
                   saved.error().text.c_str());
      return false;
    }
  }
  return true;
}

}  // namespace fw::guide
