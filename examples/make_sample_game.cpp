// fablewright-make-sample FOLDER: writes the sample game "Storm Light" into FOLDER as project
// files, built through the database API with every entry compiled from its text, as the action
// tables editor would compile it. examples/sample/ holds its output; a test regenerates it and
// compares, so the committed files are always what this program writes.
//
// The game: the keeper of a lighthouse has gone to the mainland, the great lamp is out, and a
// ship is feeling her way towards the reef. The apprentice must find matches and a lantern, fetch
// oil from a dark cellar, put on the keeper's coat to brave the gallery, open the storm shutters
// and light the lens before the ship strikes.

#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "core/str.h"
#include "core/trace_sink.h"
#include "database/entry_compiler.h"
#include "database/int_messages.h"
#include "database/project.h"

namespace fw {
namespace {

// ---------------------------------------------------------------------------------------------
// The world's numbers. Entry texts name them as {name}.

struct Named {
  // A view of a string literal, which lives as long as the program, so the tables can hold it
  // without owning a copy.
  std::string_view name;
  Id number;
};

// Location 8 is the inside of the tobacco tin: a container's number is also the number of a
// location, so it gets one that no exit reaches. Location 9 is the title page.
constexpr Named kLocations[] = {
    {"beach", 1},     {"keepers_room", 2}, {"boathouse", 3}, {"stair", 4}, {"cellar", 5},
    {"lamp_room", 6}, {"gallery", 7},      {"in_tin", 8},    {"title", 9},
};

// Every name in kThings needs a row here, because Things() looks its number up with at(), which
// throws for a missing name. The tin has number 8 to match the location in_tin: that shared number
// is what makes location 8 its inside.
constexpr Named kObjectNumbers[] = {
    {"lantern", 1}, {"matches", 2}, {"coat", 3}, {"can", 4},      {"barrel", 5},
    {"logbook", 6}, {"lens", 7},    {"tin", 8},  {"shutters", 9},
};

// Bulbs: what has happened. Flags: the game's own counters (27 is the score).
constexpr Named kSwitches[] = {
    {"lantern_lit", 1}, {"shutters_open", 2}, {"lens_filled", 3}, {"oil_found", 4},
    {"coat_worn", 5},   {"dark", 10},         {"score", 27},      {"weight", 28},
    {"clock", 30},      {"dice", 31},         {"minutes", 32},    {"noun2", 21},
    {"noun1", 17},      {"verb", 16},
};

// Tables 10 to 12 are the game's own, run by TABLE: the storm's clock (after every phrase), the
// darkness of the cellar (before the player looks and after every phrase) and the hints (HELP).
constexpr Named kTables[] = {
    {"before_input", 1}, {"after_input", 2}, {"normal", 3},
    {"storm", 10},       {"darkness", 11},   {"hints", 12},
};

// The game opens on the title page. The first before_input entry waits there for a key, then moves
// the player to the beach and describes it, so the title is shown once and no exit leads back.
constexpr Id kStartLocation = 9;
constexpr Id kMaxObjects = 4;
// The six portable things weigh 2 + 1 + 3 + 5 + 1 + 1 = 13 together, so they stay under this limit
// even all at once. The barrel (40) and the lens and shutters (99 each) exceed it on their own.
// What makes the player choose is kMaxObjects.
constexpr Id kMaxWeight = 14;
// Entries reach this as {wreck_at}. The storm's warnings compare the clock with 50, 90 and 110,
// written out in their texts, and the first two print the difference: 120 - 50 = 70 and 120 - 90 =
// 30 minutes. A new value moves the wreck and the printed minutes but not the warnings, so it has
// to stay above 110 for all three to come before the wreck.
constexpr Id kWreckAt = 120;  // phrases until the ship strikes

// ---------------------------------------------------------------------------------------------
// Vocabulary. Words of one type and value are synonyms.

struct WordRow {
  // Type and value together identify a word: noun 20 is LANTERN while verb 20 is OPEN, and the two
  // do not clash.
  WordType type;
  Id value;
  std::vector<std::string_view> texts;
};

// Nouns 1 to 6 follow the numbering of the exit slots in kPlaces, so NORTH is 1 and DOWN is 6.
// Entries are given their verb and noun by looking up the text alone, with no type, so a text must
// not appear under two types. The order of verb values matters where one phrase is passed on to
// another verb: PUT OIL IN LENS turns PUT (17) into FILL (19), whose entries lie further down the
// sorted table.
const std::vector<WordRow> kWords = {
    {kNoun, 1, {"NORTH", "N"}},
    {kNoun, 2, {"SOUTH", "S"}},
    {kNoun, 3, {"EAST", "E"}},
    {kNoun, 4, {"WEST", "W"}},
    {kNoun, 5, {"UP", "U"}},
    {kNoun, 6, {"DOWN", "D"}},
    {kNoun, 20, {"LANTERN", "LAMP"}},
    {kNoun, 21, {"MATCHES", "MATCH"}},
    {kNoun, 22, {"COAT", "OILSKIN", "OILSKINS"}},
    {kNoun, 23, {"CAN", "OIL", "PARAFFIN"}},
    {kNoun, 24, {"BARREL"}},
    {kNoun, 25, {"LOGBOOK", "BOOK", "LOG"}},
    {kNoun, 26, {"LENS", "BEACON", "RESERVOIR", "WICK"}},
    {kNoun, 27, {"TIN", "BOX"}},
    {kNoun, 28, {"SHUTTERS", "SHUTTER"}},
    {kNoun, 29, {"BOAT"}},
    {kNoun, 30, {"SHIP", "BELL", "SCHOONER"}},
    {kNoun, 31, {"SEA", "WAVES", "REEF", "FOG"}},
    {kVerb, 10, {"GET", "TAKE", "PICK", "GRAB"}},
    {kVerb, 11, {"DROP", "LEAVE"}},
    {kVerb, 12, {"WEAR"}},
    {kVerb, 13, {"REMOVE", "DOFF"}},
    {kVerb, 14, {"EXAMINE", "X", "READ", "SEARCH"}},
    {kVerb, 9, {"LOOK", "L"}},  // below EXAMINE: LOOK AT passes its phrase on to EXAMINE
    {kVerb, 16, {"INVENTORY", "INVENT", "I"}},
    {kVerb, 17, {"PUT", "INSERT"}},
    {kVerb, 18, {"LIGHT", "BURN", "STRIKE", "KINDLE"}},
    {kVerb, 19, {"FILL", "POUR", "REFILL"}},
    {kVerb, 20, {"OPEN", "UNBAR"}},
    {kVerb, 21, {"SCORE"}},
    {kVerb, 22, {"QUIT", "Q"}},
    {kVerb, 23, {"HELP", "HINT"}},
    {kVerb, 24, {"GO", "WALK", "CLIMB", "RUN"}},
    {kVerb, 25, {"WAIT", "Z"}},
    {kVerb, 26, {"LISTEN"}},
    {kVerb, 27, {"CLOSE", "SHUT"}},
    {kAdjective, 1, {"BRASS"}},
    {kAdjective, 2, {"YELLOW"}},
    {kAdjective, 3, {"OLD"}},
    {kAdjective, 4, {"GREAT"}},
    {kAdjective, 5, {"LEATHER"}},
    {kAdjective, 6, {"TOBACCO"}},
    {kAdjective, 7, {"STORM"}},
    {kPreposition, 1, {"IN", "INTO", "INSIDE"}},
    {kPreposition, 2, {"FROM", "OUT"}},
    {kPreposition, 3, {"ON"}},
    {kPreposition, 4, {"UNDER", "BENEATH"}},
    {kPreposition, 5, {"OFF"}},
    {kPreposition, 6, {"AT"}},
    {kConjunction, 1, {"AND"}},
    {kOther, 1, {"THE", "A", "AN", "SOME", "OF"}},
};

// ---------------------------------------------------------------------------------------------
// Places. "\r\n" starts a new row; the screen wraps the rest.

struct LocationRow {
  // Has to be one of the names in kLocations, which supplies the number; the row's position here
  // does not.
  std::string_view name;
  std::string_view text;
  // Exit slots by direction: north, south, east, west, up, down.
  std::vector<std::pair<Id, std::string_view>> exits;
};

// The lamp room lists only the way down, although its text mentions a door to the east. That way
// is made by the entries for EAST in the normal table, which check for the coat before they move
// the player. An exit to the gallery in this row would give a second way out that knows nothing of
// the coat. The title page and the inside of the tin have no exits at all.
const std::vector<LocationRow> kPlaces = {
    {"beach",
     "You are on the shingle beach below the lighthouse. Waves hiss up the stones and drag them "
     "back with a rattle. The lighthouse door is to the north, and a tarred boathouse squats at "
     "the top of the beach to the east.",
     {{1, "keepers_room"}, {3, "boathouse"}}},
    {"keepers_room",
     "You are in the keeper's room at the foot of the tower. A stove ticks as it cools, and a "
     "row of pegs runs along the wall. An iron stair spirals up into the dark, and an open "
     "trapdoor shows a ladder going down. The door to the beach is south.",
     {{2, "beach"}, {5, "stair"}, {6, "cellar"}}},
    {"boathouse",
     "You are in the boathouse. It smells of tar, rope and old fish. The keeper's boat is gone; "
     "his spare one lies upside down on two trestles. The beach is back to the west.",
     {{4, "beach"}}},
    {"stair",
     "You are halfway up the spiral stair. A narrow window rattles in its frame, and through it "
     "you see nothing but fog. The stair goes on up to the lamp room and down to the keeper's "
     "room.",
     {{5, "lamp_room"}, {6, "keepers_room"}}},
    {"cellar",
     "You are at the foot of the ladder, in the oil cellar beneath the tower.",
     {{5, "keepers_room"}}},
    {"lamp_room",
     "You are in the lamp room at the top of the tower. The great lens stands in its brass cage, "
     "taller than you and dark as a dead eye. A low door leads out east onto the gallery; the "
     "stair goes down.",
     {{6, "stair"}}},
    {"gallery",
     "You are on the iron gallery that runs round the outside of the lamp room. The wind shoves "
     "at you and the rain stings your face. Far below, the sea breaks white on the reef. The "
     "door back in is west.",
     {{4, "lamp_room"}}},
    {"in_tin", "You are, somehow, inside the tobacco tin. This should not happen.", {}},
    {"title",
     "STORM LIGHT\r\n"
     "A very short adventure for a stormy night\r\n"
     "\r\n"
     "The keeper of Gannet Rock has rowed to the mainland for the doctor, leaving you, his "
     "apprentice, alone with the light. Tonight of all nights the great lamp has gone out, and "
     "somewhere beyond the reef a ship is feeling her way through the fog.\r\n"
     "\r\n"
     "Type short commands such as GO NORTH, TAKE LANTERN or EXAMINE BOAT. HELP gives a hint, "
     "SCORE shows how you are doing, and QUIT ends the game.",
     {}},
};

// ---------------------------------------------------------------------------------------------
// Things.

struct ObjectRow {
  // Looked up in kObjectNumbers for the object's number, and the same name stands for the object
  // in entry texts.
  std::string_view name;
  std::string_view short_name;
  std::string_view start;  // a location's name, or "not_created"
  // A text from kWords, turned into its value by Things(). Any synonym would give the same value,
  // so the can could as well say OIL.
  std::string_view noun;
  std::string_view adjective;  // empty: none
  // Compared with kMaxWeight = 14 when judging what can be carried; 99 marks a fixture of the
  // building.
  Id weight;
  bool container;
  bool wearable;
  bool invisible;  // scenery: never listed, but the player can still refer to it
  std::string_view description;
};

// Two starting places carry the first puzzle. The matches start in location 8, the inside of the
// tin, while the tin itself is not created until the player examines the boat in the boathouse. So
// the matches cannot be reached before the tin is found, and nothing has to move them when it
// appears. The lens and the shutters are invisible because their room's description or the entries
// already speak of them.
const std::vector<ObjectRow> kThings = {
    {"lantern", "a brass lantern", "boathouse", "LANTERN", "BRASS", 2, false, false, false,
     "A storm lantern of dented brass, with a good wick and plenty of oil. It only wants "
     "lighting."},
    {"matches", "some matches", "in_tin", "MATCHES", "", 1, false, false, false,
     "A handful of fat, red-tipped matches, bone dry."},
    {"coat", "a yellow oilskin coat", "keepers_room", "COAT", "YELLOW", 3, false, true, false,
     "The keeper's storm coat: stiff, yellow and enormous. It would keep out a hurricane."},
    {"can", "a can of paraffin", "cellar", "CAN", "", 5, false, false, false,
     "A square tin can, heavy with paraffin. The label says LAMP OIL \x97 BEST QUALITY."},
    {"barrel", "an old oil barrel", "cellar", "BARREL", "OLD", 40, false, false, false,
     "A great iron-hooped barrel, nearly as tall as you. It booms when you knock on it."},
    {"logbook", "a leather logbook", "keepers_room", "LOGBOOK", "LEATHER", 1, false, false, false,
     "The keeper's logbook. The last entry, in his careful hand, reads:\r\n"
     "\"Lamp reservoir nearly dry \x97 refill from the cellar. Storm shutters barred on the "
     "gallery for the gale. Matches in my tobacco tin, under the spare boat, where the damp "
     "can't get at them.\""},
    {"lens", "a great lens", "lamp_room", "LENS", "GREAT", 99, false, false, true,
     "Rings of heavy glass, like a beehive carved from ice, built round a single great wick."},
    {"tin", "a tobacco tin", "not_created", "TIN", "TOBACCO", 1, true, false, false,
     "A flat tobacco tin with a tight lid: just the thing for keeping matches dry."},
    {"shutters", "some storm shutters", "gallery", "SHUTTERS", "STORM", 99, false, false, true,
     "Heavy wooden shutters, barred across the gallery windows against the gale."},
};

// ---------------------------------------------------------------------------------------------
// The game's messages, numbered in this order from 1.

struct MessageRow {
  // Used only while building, to turn {name} after MES or MESSAGE into a number; the project's
  // message record holds just number and text.
  std::string_view name;
  std::string_view text;
};

// A row put in the middle renumbers all rows after it; entries follow by themselves since they use
// names, but the written message and table files change. Texts that end in a blank, such as
// "Inside the tin: ", are the ones printed with MES, which a list or a number then continues. In
// "clang\x85 clang" the blank also ends the hex escape: without it the "c" would be read as
// another hex digit.
const std::vector<MessageRow> kMessages = {
    {"dark",
     "It is pitch dark down here. Oil drips somewhere, and the ladder back UP creaks above you."},
    {"grope", "You grope about in the darkness, but you can't find anything."},
    {"wind",
     "You open the little door and the gale slams it straight back in your face. Out there, "
     "dressed as you are, you would be blown clean off the gallery."},
    {"wait", "Time passes. The storm does not."},
    {"listen", "The wind booms in the tower, and under it, faint and far away, a ship's bell."},
    {"listen_gallery",
     "Out here the bell is clear: clang\x85 clang\x85 somewhere on the black water beyond the "
     "reef."},
    {"stay", "Good. The ship still needs you."},
    {"matches_in_tin", "The matches are in the tobacco tin. Try TAKE MATCHES FROM TIN."},
    {"coat_on",
     "It is three sizes too big and smells of the sea, but no wind will get through it."},
    {"in_tin", "Inside the tin: "},
    {"open_tin", "The lid comes off with a pop. Inside the tin: "},
    {"tin_in_tin", "That would take better magic than yours."},
    {"put_where", "Put it where? Try PUT something IN something."},
    {"lens_dry", "The reservoir at its foot is bone dry."},
    {"lens_full", "The reservoir at its foot is brimming with paraffin."},
    {"found_tin",
     "You crouch and peer under the upturned boat. Tucked on a ledge, out of the damp, is a "
     "tobacco tin!"},
    {"boat",
     "A clinker-built rowing boat, upside down on its trestles. There is nothing else "
     "under it."},
    {"ship",
     "For a moment the fog thins and you see her: a schooner under bare poles, her lamps "
     "swinging, running straight for the reef."},
    {"no_ship", "You can't see her from here. You can only hear her bell."},
    {"sea", "Black water and white foam, as far as the fog lets you see."},
    {"already_lit", "The lantern is already burning."},
    {"no_match", "You have nothing to light it with."},
    {"lantern_lit",
     "You strike a match and touch it to the wick. The lantern blooms into warm yellow light."},
    {"match_flares",
     "You strike a match. It flares, burns your fingers and goes out. Better to light "
     "something with the next one."},
    {"lens_needs_oil", "The great wick is dry. It needs oil before it will burn."},
    {"shutters_closed",
     "You could light it now, but with the storm shutters barred outside, not a gleam would "
     "reach the sea."},
    {"win",
     "You strike a match and hold it to the great wick. A flame catches, steadies and grows, and "
     "the lens gathers it into a single blade of light that swings out over the water."},
    {"epilogue",
     "Out in the fog the ship's bell clangs wildly. Slowly, slowly, her lamps turn away from the "
     "reef and towards the open sea. She is safe, and so, tonight, is Gannet Rock."},
    {"nothing_to_fill", "There is nothing here that needs filling."},
    {"already_full", "The reservoir is already full."},
    {"no_oil", "You have nothing to fill it with."},
    {"filled",
     "You unscrew the cap of the reservoir and pour in the paraffin, every last drop. The empty "
     "can goes in a corner."},
    {"already_open", "The shutters are already open."},
    {"shutters",
     "You lift the iron bar and fold the shutters back against the wall, where the wind pins "
     "them. The lens can see the sea at last."},
    {"shutters_open", "The shutters are folded back against the wall, held there by the wind."},
    {"leave_open", "The lens needs them open. Leave them be."},
    {"bell_near",
     "Out in the fog a ship's bell clangs, nearer than before. At this rate she will reach the "
     "reef in about "},
    {"minutes", " minutes."},
    {"bell_voices", "The bell again, and now there are voices with it. You have perhaps "},
    {"bell_close",
     "The bell is very close now. Someone out there is shouting orders into the "
     "wind."},
    {"wreck",
     "Too late. Out in the dark there is a long grinding crash, then shouting, then only the "
     "wind. The ship has struck the reef."},
    {"gull", "A gull, blown off course, tumbles past above the breakers, complaining bitterly."},
    {"lightning",
     "Lightning splits the sky, and for an instant the whole sea stands still and "
     "white."},
    {"hint_logbook",
     "The keeper writes everything down. His logbook is in the keeper's room, north of the "
     "beach."},
    {"hint_lantern",
     "The cellar is dark. You will want the brass lantern, and something to light it with."},
    {"hint_cellar",
     "The great lamp needs oil, and oil is kept in the cellar below the keeper's "
     "room."},
    {"hint_fill", "Take the oil up to the lamp room and FILL the LENS."},
    {"hint_coat",
     "The wind on the gallery would blow you away as you are. The keeper's coat "
     "might help."},
    {"hint_shutters",
     "Out on the gallery, OPEN the SHUTTERS, or the light will never reach the "
     "sea."},
    {"hint_light", "Everything is ready. LIGHT the LENS, and quickly!"},
};

// Internal messages: the defaults, a few in the game's own voice, and one of its own (54).
// "_" is the object the player named first, "&" the second.
const std::vector<std::pair<Id, std::string_view>> kIntMessages = {
    {5, "You can't go that way."},
    {6, "You can't do that."},
    {26, "You pick up the _."},
    {27, "You put down the _."},
    {28, "You put on the _."},
    {29, "You take off the _."},
    {30, "Your hands are full. You will have to put something down before you can take the _."},
    {31, "The _ is far too heavy for you to carry."},
    {36, "You put the _ into the &."},
    {34, "You can't wear the _."},
    {35, "You can't take off the _. Your hands are full."},
    {38, "You take the _ out of the &."},
    {39, "You can't take the _ out of the &. You can't carry any more."},
    {40, "You can't drop the _. You're wearing it."},
    {41, "You don't have the _."},
    {42, "You don't have one of those."},
    {44, "There isn't one of those here."},
    {45, "You already have the _."},
    {46, "You are already wearing the _."},
    {47, "You're not wearing the _."},
    {48, "You're not wearing one of those."},
    {49, "You can't take the _ off."},
    {50, "The _ isn't in the &."},
    {51, "There isn't one of those in the &."},
    {52, "The _ weighs too much to take it out of the &."},
    {53, "You can't, you're wearing the _."},
    {54, "The _ will not fit in the tobacco tin."},
};

// ---------------------------------------------------------------------------------------------
// The action tables. Each entry: table, verb, noun ("*" any, "#" any, sorted last), condacts.
// The editor sorts every table by verb and then noun after each addition, so entries for "*"
// come first and entries for "#" last; entries of one verb and noun keep their order.

struct EntryRow {
  // A name from kTables. Tables() creates those tables first and finds the entry's table by its
  // number, so a new table needs a row there before entries can use it.
  std::string_view table;
  // Given as a word's text from kWords, so renumbering a verb needs no change here, though it can
  // move the verb's entries within the sorted table.
  std::string_view verb;
  std::string_view noun;
  // Only names in braces follow the tables above. Numbers written out do not: NOUN2 27 is the tin,
  // NOUN2 26 the lens, and PREPOSITION 1, 2, 3 and 5 are IN, FROM, ON and OFF. INTMESS numbers are
  // internal messages. Renumbering any of those words or messages means changing these texts by
  // hand.
  std::string_view text;
};

// Among entries of one table, verb and noun the order is the logic: refusals come first, each
// ending in DONE, and the success comes last, relying on all of them having failed to fit. LIGHT
// LENS checks the place, the oil, the matches and the shutters before it wins. The points add up
// to 100: can 15, coat 10, lantern 15, oil 15, shutters 20 and lens 25. A bulb guards each award
// that could repeat; the coat has two entries, for WEAR and PUT ON, sharing one bulb.
const std::vector<EntryRow> kEntries = {
    // Before the player looks: the title page, the cellar's darkness, what lies about.
    {"before_input", "*", "*", "AT {title} BG 0 FG 1 ANYKEY CLS GOTO {beach} DESC"},
    {"before_input", "*", "*", "TABLE {darkness}"},
    {"before_input", "*", "*", "ON {dark} MESSAGE {dark} DONE"},
    {"before_input", "*", "*", "LISTOBJ"},

    // After every phrase.
    {"after_input", "*", "*", "TABLE {darkness}"},
    {"after_input", "*", "*", "TABLE {storm}"},

    // The storm: a ship draws nearer with every phrase.
    {"storm", "*", "*", "PLUS {clock} 1"},
    {"storm", "*", "*",
     "EQ {clock} 50 MES {bell_near} LET {minutes} {wreck_at} SUB {clock} {minutes} "
     "PRINT {minutes} MESSAGE {minutes}"},
    {"storm", "*", "*",
     "EQ {clock} 90 MES {bell_voices} LET {minutes} {wreck_at} SUB {clock} {minutes} "
     "PRINT {minutes} MESSAGE {minutes}"},
    {"storm", "*", "*", "EQ {clock} 110 MESSAGE {bell_close}"},
    {"storm", "*", "*",
     "EQ {clock} {wreck_at} MESSAGE {wreck} BEEP 100 200 NEWLINE SCORE TURNS END"},
    {"storm", "*", "*", "AT {beach} CHANCE 9 MESSAGE {gull}"},
    {"storm", "*", "*",
     "AT {gallery} RANDOM {dice} LESSTHAN {dice} 15 MESSAGE {lightning} PAUSE 10"},

    // The cellar is dark unless the lit lantern is there.
    {"darkness", "*", "*", "TURNOFF {dark}"},
    {"darkness", "*", "*", "AT {cellar} ABSENT {lantern} TURNON {dark}"},
    {"darkness", "*", "*", "AT {cellar} OFF {lantern_lit} TURNON {dark}"},

    // Hints, for the first thing still to do.
    {"hints", "*", "*", "OFF {lantern_lit} ISAT {tin} {not_created} MESSAGE {hint_logbook} DONE"},
    {"hints", "*", "*", "OFF {lantern_lit} MESSAGE {hint_lantern} DONE"},
    {"hints", "*", "*", "OFF {lens_filled} NOTCARRYING {can} MESSAGE {hint_cellar} DONE"},
    {"hints", "*", "*", "OFF {lens_filled} MESSAGE {hint_fill} DONE"},
    {"hints", "*", "*", "OFF {shutters_open} NOTWEARING {coat} MESSAGE {hint_coat} DONE"},
    {"hints", "*", "*", "OFF {shutters_open} MESSAGE {hint_shutters} DONE"},
    {"hints", "*", "*", "MESSAGE {hint_light} DONE"},

    // The gallery door: the wind lets only a well-dressed keeper through.
    {"normal", "*", "EAST", "AT {lamp_room} NOTWEARING {coat} MESSAGE {wind} DONE"},
    {"normal", "*", "EAST", "AT {lamp_room} GOTO {gallery} DESC"},
    {"normal", "#", "EAST", "INTMESS 5 DONE"},

    // The player's own business.
    {"normal", "INVENTORY", "*", "INVEN DONE"},
    {"normal", "SCORE", "*", "SCORE TURNS DONE"},
    {"normal", "QUIT", "*", "QUIT NEWLINE SCORE TURNS END"},
    {"normal", "QUIT", "*", "MESSAGE {stay} DONE"},
    {"normal", "HELP", "*", "TABLE {hints}"},
    {"normal", "WAIT", "*", "MESSAGE {wait} DONE"},
    {"normal", "LISTEN", "*", "AT {gallery} MESSAGE {listen_gallery} DONE"},
    {"normal", "LISTEN", "*", "MESSAGE {listen} DONE"},
    // LOOK alone describes the place; LOOK AT, UNDER or IN something becomes EXAMINE, whose
    // entries come later in the table and are matched against the new verb.
    {"normal", "LOOK", "#", "ZERO {noun1} DESC"},
    {"normal", "LOOK", "#", "LET {verb} {examine}"},

    // Taking and dropping.
    {"normal", "GET", "*", "ON {dark} MESSAGE {grope} DONE"},
    {"normal", "GET", "COAT", "PREPOSITION 5 AUTOR DONE"},
    {"normal", "GET", "CAN",
     "OFF {oil_found} WEIGHT {weight} AUTOG TURNON {oil_found} PLUS {score} 15 DONE"},
    {"normal", "GET", "MATCHES",
     "ISAT {matches} {in_tin} ZERO {noun2} PRESENT {tin} MESSAGE {matches_in_tin} DONE"},
    {"normal", "GET", "#", "PREPOSITION 2 NOUN2 27 ABSENT {tin} INTMESS 44 DONE"},
    {"normal", "GET", "#", "PREPOSITION 2 NOUN2 27 AUTOT {in_tin} DONE"},
    {"normal", "GET", "#", "WEIGHT {weight} AUTOG DONE"},
    {"normal", "DROP", "#", "AUTOD DONE"},

    // Clothes.
    {"normal", "WEAR", "COAT",
     "OFF {coat_worn} AUTOW TURNON {coat_worn} PLUS {score} 10 MESSAGE {coat_on} DONE"},
    {"normal", "WEAR", "#", "AUTOW DONE"},
    {"normal", "PUT", "COAT",
     "PREPOSITION 3 OFF {coat_worn} AUTOW TURNON {coat_worn} PLUS {score} 10 MESSAGE {coat_on} "
     "DONE"},
    {"normal", "PUT", "COAT", "PREPOSITION 3 AUTOW DONE"},
    {"normal", "REMOVE", "#", "AUTOR DONE"},

    // The tin, the only container.
    {"normal", "PUT", "CAN", "PREPOSITION 1 NOUN2 26 LET {verb} {fill}"},  // PUT OIL IN LENS
    {"normal", "PUT", "MATCHES", "PREPOSITION 1 NOUN2 27 ABSENT {tin} INTMESS 44 DONE"},
    {"normal", "PUT", "MATCHES", "PREPOSITION 1 NOUN2 27 AUTOP {in_tin} DONE"},
    {"normal", "PUT", "TIN", "PREPOSITION 1 NOUN2 27 MESSAGE {tin_in_tin} DONE"},
    {"normal", "PUT", "#", "PREPOSITION 1 NOUN2 27 INTMESS 54 DONE"},
    {"normal", "PUT", "#", "PREPOSITION 1 INTMESS 37 DONE"},
    {"normal", "PUT", "#", "MESSAGE {put_where} DONE"},
    {"normal", "OPEN", "TIN", "PRESENT {tin} MES {open_tin} LISTAT {in_tin} DONE"},
    {"normal", "OPEN", "TIN", "INTMESS 44 DONE"},

    // Looking closely.
    {"normal", "EXAMINE", "*", "ON {dark} MESSAGE {grope} DONE"},
    {"normal", "EXAMINE", "LENS", "AT {lamp_room} OFF {lens_filled} AUTOE MESSAGE {lens_dry} DONE"},
    {"normal", "EXAMINE", "LENS", "AT {lamp_room} AUTOE MESSAGE {lens_full} DONE"},
    {"normal", "EXAMINE", "TIN", "PRESENT {tin} AUTOE MES {in_tin} LISTAT {in_tin} DONE"},
    {"normal", "EXAMINE", "SHUTTERS",
     "AT {gallery} ON {shutters_open} MESSAGE {shutters_open} DONE"},
    {"normal", "EXAMINE", "BOAT",
     "AT {boathouse} ISAT {tin} {not_created} CREATE {tin} MESSAGE {found_tin} DONE"},
    {"normal", "EXAMINE", "BOAT", "AT {boathouse} MESSAGE {boat} DONE"},
    {"normal", "EXAMINE", "SHIP", "AT {gallery} MESSAGE {ship} DONE"},
    {"normal", "EXAMINE", "SHIP", "MESSAGE {no_ship} DONE"},
    {"normal", "EXAMINE", "SEA", "MESSAGE {sea} DONE"},
    {"normal", "EXAMINE", "#", "AUTOE DONE"},

    // Light, oil and shutters.
    {"normal", "LIGHT", "LANTERN", "ON {lantern_lit} MESSAGE {already_lit} DONE"},
    {"normal", "LIGHT", "LANTERN", "ABSENT {lantern} INTMESS 44 DONE"},
    {"normal", "LIGHT", "LANTERN", "NOTCARRYING {matches} MESSAGE {no_match} DONE"},
    {"normal", "LIGHT", "LANTERN",
     "TURNON {lantern_lit} PLUS {score} 15 MESSAGE {lantern_lit} TABLE {darkness} NOTAT {cellar} "
     "DONE"},
    {"normal", "LIGHT", "LANTERN", "AT {cellar} DESC"},
    {"normal", "LIGHT", "MATCHES", "NOTCARRYING {matches} INTMESS 41 DONE"},
    {"normal", "LIGHT", "MATCHES", "MESSAGE {match_flares} DONE"},
    {"normal", "LIGHT", "LENS", "NOTAT {lamp_room} INTMESS 44 DONE"},
    {"normal", "LIGHT", "LENS", "OFF {lens_filled} MESSAGE {lens_needs_oil} DONE"},
    {"normal", "LIGHT", "LENS", "NOTCARRYING {matches} MESSAGE {no_match} DONE"},
    {"normal", "LIGHT", "LENS", "OFF {shutters_open} MESSAGE {shutters_closed} DONE"},
    {"normal", "LIGHT", "LENS",
     "PLUS {score} 25 BG 5 FG 12 MESSAGE {win} ANYKEY MESSAGE {epilogue} BEEP 50 100 NEWLINE "
     "SCORE TURNS END"},
    {"normal", "FILL", "*", "NOTAT {lamp_room} MESSAGE {nothing_to_fill} DONE"},
    {"normal", "FILL", "*", "ON {lens_filled} MESSAGE {already_full} DONE"},
    {"normal", "FILL", "*", "NOTCARRYING {can} MESSAGE {no_oil} DONE"},
    {"normal", "FILL", "*",
     "DESTROY {can} TURNON {lens_filled} PLUS {score} 15 MESSAGE {filled} DONE"},
    {"normal", "OPEN", "SHUTTERS", "NOTAT {gallery} INTMESS 44 DONE"},
    {"normal", "OPEN", "SHUTTERS", "ON {shutters_open} MESSAGE {already_open} DONE"},
    {"normal", "OPEN", "SHUTTERS",
     "TURNON {shutters_open} PLUS {score} 20 MESSAGE {shutters} DONE"},
    {"normal", "CLOSE", "SHUTTERS", "AT {gallery} MESSAGE {leave_open} DONE"},
};

// ---------------------------------------------------------------------------------------------

class SampleGame {
 public:
  // Only hands the folder to the project. The records are filled in by Build() and the files are
  // written by Save().
  explicit SampleGame(const std::filesystem::path& dir) : project_(dir) {}

  // The order matters, since each step uses names or records of earlier ones. Settings() names the
  // locations that Places() and Things() look up, Vocabulary() supplies the word values for the
  // objects, and Tables() comes last because its texts may name anything, including the messages
  // and the objects. Only Tables() reports failure by its result; a name missing from the number
  // tables makes at() throw in the other steps.
  bool Build() {
    Settings();
    Vocabulary();
    Places();
    Messages();
    Things();
    IntMessages();
    return Tables();
  }

  // Writes the seven project files one after another and stops at the first that fails. Files
  // written before that stay in the folder, so a false result can leave a partly written project.
  bool Save() {
    for (ProjectFile file :
         {ProjectFile::kSettings, ProjectFile::kMessages, ProjectFile::kIntMessages,
          ProjectFile::kVocabulary, ProjectFile::kLocations, ProjectFile::kObjects,
          ProjectFile::kTables}) {
      if (const Status saved = project_.Save(file); !saved) {
        // FileName's result is copied into a std::string to get the terminated text that %s needs;
        // the temporary lives until the call has returned.
        std::fprintf(stderr, "cannot write %s: %s\n", std::string(FileName(file)).c_str(),
                     saved.error().text.c_str());
        return false;
      }
    }
    return true;
  }

 private:
  // Adds a name for use in braces, replacing the number silently if the name is already there.
  void Name(std::string_view name, Id number) { names_[std::string(name)] = number; }

  void Settings() {
    // The order is start location, most objects carried, most weight carried.
    project_.settings = {kStartLocation, kMaxObjects, kMaxWeight};
    for (const Named& n : kLocations) Name(n.name, n.number);
    for (const Named& n : kSwitches) Name(n.name, n.number);
    for (const Named& n : kTables) Name(n.name, n.number);
    // A plain number and not a record, named so that the storm's entries and kWreckAt cannot drift
    // apart.
    Name("wreck_at", kWreckAt);
  }

  void Vocabulary() {
    for (const WordRow& row : kWords) {
      for (std::string_view text : row.texts) {
        // One record for each text: the row for GET becomes four records, all verbs of value 10,
        // and that shared value is what makes TAKE or GRAB work in every entry written for GET.
        project_.vocabulary.Append(MGameVocab{std::string(text), row.type, row.value});
      }
    }
    // These two let an entry assign a new verb to the phrase. "LET {verb} {examine}" becomes "LET
    // 16 14", where 16 is the flag that holds the verb. The lookup has to follow the loop above,
    // because before it the vocabulary has no words.
    Name("examine", project_.vocabulary.WordValueOf("EXAMINE"));
    Name("fill", project_.vocabulary.WordValueOf("FILL"));
  }

  void Places() {
    for (const LocationRow& row : kPlaces) {
      MGameLocation location;
      // Throws std::out_of_range if kLocations lacks the name, which ends the program before any
      // file is written.
      location.number = names_.at(std::string(row.name));
      location.text = row.text;
      for (const auto& [direction, to] : row.exits) {
        // Directions count from 1 and the array from 0, so a direction of 0 must not appear in
        // kPlaces. For the beach, {1, keepers_room} sets Exits[0] to 2 and {3, boathouse} sets
        // Exits[2] to 3.
        location.Exits[direction - 1] = names_.at(std::string(to));
      }
      project_.locations.Append(std::move(location));
    }
    // kPlaces already runs from 1 to 9; the sort lets a new place be written wherever it reads
    // best.
    project_.locations.SortLocations();
  }

  void Messages() {
    Id number = 1;
    for (const MessageRow& row : kMessages) {
      // The number is advanced only when the name is stored below, so the record and the name get
      // the same one. If two rows had one name, both texts would be kept but the name would mean
      // the later row.
      project_.messages.Append(MGameMessage{number, std::string(row.text)});
      // Message names are apart: a message may share its name with the bulb it reports.
      messages_[std::string(row.name)] = number++;
    }
  }

  void Things() {
    // Has to be named before the loop, as the tin's start is looked up like that of any other
    // thing. Entries use it too, in ISAT {tin} {not_created}, to tell whether the tin is still to
    // be found.
    Name("not_created", LocNotCreated);
    for (const Named& n : kObjectNumbers) Name(n.name, n.number);
    for (const ObjectRow& row : kThings) {
      GameObject object;
      // The matches, for example, get Number 2 and StartLoc 8, and the tin gets Number 8. Number
      // and start come from the same map, so an object may not have the name of a location.
      object.Number = names_.at(std::string(row.name));
      object.ShortName = row.short_name;
      object.StartLoc = names_.at(std::string(row.start));
      object.Noun = project_.vocabulary.WordValueOf(row.noun);
      // 0 stands for no adjective. The empty text is tested first so that it is never looked up as
      // a word.
      object.Adjective = row.adjective.empty() ? 0 : project_.vocabulary.WordValueOf(row.adjective);
      object.Weight = row.weight;
      object.Container = row.container;
      object.Wearable = row.wearable;
      object.Invisible = row.invisible;
      object.Description = row.description;
      project_.objects.AddObject(std::move(object));
    }
  }

  void IntMessages() {
    // Every default goes in before the game's own wording is applied, so a number that
    // kIntMessages leaves out keeps its default text. Numbers start at 1, as in the list of
    // changes.
    for (int n = 1; n <= kDefaultIntMessageCount; ++n) {
      project_.int_messages.AddMessage(static_cast<Id>(n), std::string(DefaultIntMessage(n)));
    }
    for (const auto& [number, text] : kIntMessages) {
      project_.int_messages.ChangeMessage(number, std::string(text));
    }
  }

  // {name} in an entry's text: after MES and MESSAGE a message, otherwise a location, an
  // object, a switch or a table.
  std::string Expand(std::string_view text, bool& ok) const {
    // Holds the text with the names replaced so far. It is also what decides how the next name is
    // read, as the condact before a name stands at its end.
    std::string out;
    std::size_t pos = 0;
    while (pos < text.size()) {
      const std::size_t open = text.find('{', pos);
      // No name is left: the rest is copied as it is. A text without braces, such as "LISTOBJ",
      // takes this way at once.
      if (open == std::string_view::npos) {
        out += text.substr(pos);
        break;
      }
      // The part before the brace has to be in out before the map is chosen below, or the condact
      // in front of the name would not be seen.
      out += text.substr(pos, open - pos);
      // Relies on every opening brace having a closing one after it; the name is what lies between
      // them, with no blanks trimmed.
      const std::size_t close = text.find('}', open);
      const std::string name(text.substr(open + 1, close - open - 1));
      // The same name can therefore mean two things in one entry: "ON {dark} MESSAGE {dark}"
      // becomes "ON 10 MESSAGE 1", and "MES {in_tin} LISTAT {in_tin}" becomes "MES 10 LISTAT 8".
      const auto& names = AfterMessageCondact(out) ? messages_ : names_;
      const auto it = names.find(name);
      if (it == names.end()) {
        std::fprintf(stderr, "unknown name {%s} in \"%s\"\n", name.c_str(),
                     std::string(text).c_str());
        // The flag is needed because an empty result alone would not say that a name was missing.
        // It is only ever cleared here, so the caller has to start it as true.
        ok = false;
        return {};
      }
      out += Str(it->second);
      // Continues after the closing brace in the source text, so an inserted number is never
      // searched for names.
      pos = close + 1;
    }
    return out;
  }

  // Whether the token before the name is MES or MESSAGE.
  static bool AfterMessageCondact(std::string_view text) {
    // Drops the blank between the condact and the brace, so "ON 10 MESSAGE " ends in the token
    // MESSAGE. Just one blank is dropped: with two, the last token would be empty and the name
    // would be taken for a location, object or switch.
    if (text.ends_with(' ')) text.remove_suffix(1);
    const std::size_t blank = text.find_last_of(' ');
    // Without a blank the whole text is the token, which is the case when the condact opens the
    // entry.
    const std::string_view token = blank == std::string_view::npos ? text : text.substr(blank + 1);
    // Compares whole tokens, so INTMESS, which ends in similar letters, does not select the game's
    // messages.
    return token == "MES" || token == "MESSAGE";
  }

  // The two wildcards are kept as distinct values because they sort to opposite ends: an entry for
  // "*" is tried before those for particular words, one for "#" after them.
  Id WordOrAny(std::string_view text) const {
    if (text == "*") return kAnyWord;
    if (text == "#") return kAnyWordHash;
    return project_.vocabulary.WordValueOf(text);
  }

  bool Tables() {
    // All six tables are created empty before any entry is compiled, so entries may name tables in
    // any order, as those in before_input do with {darkness}, and every later lookup by number
    // finds its table.
    for (const Named& n : kTables) {
      MGameTable table;
      table.TableNumber = n.number;
      project_.tables.AddTable(std::move(table));
    }
    bool ok = true;
    for (const EntryRow& row : kEntries) {
      const std::string text = Expand(row.text, ok);
      // Stops at the first unknown name, which Expand has already reported, rather than compiling
      // the empty text it returned.
      if (!ok) return false;
      // A fresh trace for each entry, so that what is printed after a refusal concerns that entry
      // alone.
      CapturedTrace trace;
      int error_position = 0;
      // Compiled against the project as built so far, which by now has its words, places, messages
      // and objects. The verb and noun are passed apart from the text, which holds condacts only.
      std::optional<MGameTableEntry> entry = CompileEntry(
          project_, trace, text, WordOrAny(row.verb), WordOrAny(row.noun), error_position);
      if (!entry) {
        // Shows the text after the names were replaced, so the token position counts in the same
        // text the compiler was given.
        std::fprintf(stderr, "entry \"%s\" refused at token %d:\n", text.c_str(), error_position);
        for (const std::string& line : trace.lines) std::fprintf(stderr, "  %s\n", line.c_str());
        return false;
      }
      // The index is looked up anew for each entry, as kEntries moves between tables and back
      // again.
      const std::size_t index = project_.tables.FindTable(names_.at(std::string(row.table)));
      AppendEntry(project_.tables.GetTableAt(index), std::move(*entry));
    }
    // Sorting once, after all entries are in, is enough as long as entries of one verb and noun
    // keep their order. That lets kEntries be grouped by subject, with the entries for EXAMINE
    // BOAT standing far from those for LOOK.
    project_.tables.SortTables();
    return true;
  }

  Project project_;
  // Locations, switches, tables, objects, {wreck_at}, {not_created} and the two verbs share this
  // map, so their names must differ from one another.
  std::map<std::string, Id> names_;
  std::map<std::string, Id> messages_;
};

}  // namespace
}  // namespace fw

// Exits with 2 for a wrong command line, 1 when the folder, the build or a file fails, and 0 once
// all files are written.
int main(int argc, char** argv) {
  // An option is not a folder to write into (a folder named "-x" is "./-x").
  if (argc != 2 || argv[1][0] == '-') {
    std::fprintf(stderr, "usage: fablewright-make-sample FOLDER\n");
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code ec;
  // Creates missing parent folders as well. A folder that already exists is no error, so the
  // program can be run again over its own output; the error code form reports failure without
  // throwing.
  std::filesystem::create_directories(dir, ec);
  if (ec) {
    std::fprintf(stderr, "cannot create %s: %s\n", argv[1], ec.message().c_str());
    return 1;
  }
  fw::SampleGame game(dir);
  // Save() is reached only after a complete build, so an entry that does not compile leaves any
  // earlier files in the folder as they were.
  if (!game.Build() || !game.Save()) return 1;
  return 0;
}
