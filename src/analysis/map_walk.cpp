/*
 * Puts a room of the map into words and finds where its exits lead. The announcement and the hover
 * text share Heading and ExitList, so both name the room and its exits alike; they differ in the
 * middle, where one has a short sentence and the other the whole text and the objects. ExitToward
 * reads the same list of exits.
 */
#include "analysis/map_walk.h"

#include <algorithm>

#include "core/str.h"

namespace fw {
namespace {

constexpr char kEllipsis = '\x85';

// The way an exit is named aloud: its direction, or else its word in small letters.
std::string WayName(const RoomExit& exit) {
  const std::string_view name = DirectionName(exit.direction);
  if (!name.empty()) return std::string(name);
  std::string word = exit.word;
  // Only A to Z are made small; accented capitals stay as they are.
  std::transform(word.begin(), word.end(), word.begin(),
                 [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; });
  return word;
}

std::string ExitList(const MapRoom& room) {
  if (room.exits.empty()) return "No exits";
  std::string list = "Exits: ";
  for (std::size_t i = 0; i < room.exits.size(); ++i) {
    const RoomExit& e = room.exits[i];
    // A missing target is never also called one way: "north to 14, missing".
    list += Str(i == 0 ? "" : ", ", WayName(e), " to ", e.to, e.to_missing ? ", missing" : "",
                e.one_way && !e.to_missing ? ", one way" : "");
  }
  return list;
}

// The label as a sentence: no ellipsis, one full stop.
std::string Sentence(std::string words) {
  // Takes off a whole run of endings, so "a maze.. " becomes "a maze.". Words made only of these
  // characters end up empty and get no full stop.
  while (!words.empty() && (words.back() == kEllipsis || words.back() == '.' ||
                            words.back() == ' ' || words.back() == ',')) {
    words.pop_back();
  }
  return words.empty() ? words : words + '.';
}

std::string Heading(const MapRoom& room) {
  return Str("Room ", room.number, room.start ? " (start)" : "");
}

}  // namespace

std::string RoomAnnouncement(const MapRoom& room) {
  const std::string words = Sentence(room.spoken.empty() ? room.caption : room.spoken);
  // Without words the heading closes itself: "Room 13. No exits".
  return Str(Heading(room), words.empty() ? "." : ", " + words, " ", ExitList(room),
             room.reachable ? "" : ". Not reached from the start");
}

std::string RoomHoverText(const MapRoom& room) {
  std::string text = Str(Heading(room), "\n");
  for (char c : room.text) {
    // Dropping the carriage return leaves one line feed for a CR LF pair.
    if (c != '\r') text += c;
  }
  text += "\n";
  if (!room.objects.empty()) {
    text += "Objects here: ";
    for (std::size_t i = 0; i < room.objects.size(); ++i) {
      text += Str(i == 0 ? "" : ", ", room.objects[i]);
    }
    text += "\n";
  }
  return text + ExitList(room);
}

std::optional<Id> ExitToward(const MapRoom& room, MapDirection direction) {
  for (const RoomExit& e : room.exits) {
    // An exit to a missing room is passed over and the search goes on, so a later exit the same
    // way can still answer.
    if (e.direction == direction && !e.to_missing) return e.to;
  }
  return std::nullopt;
}

}  // namespace fw
