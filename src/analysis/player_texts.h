#pragma once

#include <array>
#include <cstddef>
#include <functional>
#include <string_view>

#include "analysis/finding.h"
#include "database/project.h"

namespace fw {

// The collections whose texts reach the player's screen. Entries of the tables never do: their
// condacts are the game's logic, not its prose.
enum class TextCollection { kMessages, kIntMessages, kLocations, kObjects };
inline constexpr std::size_t kTextCollectionCount = 4;

// "messages", "internal messages", "locations", "objects"
std::string_view CollectionName(TextCollection collection);

// Which text of its record: an object has three.
enum class TextPart { kText, kShortName, kPresent, kDescription };

// "short name", "present text", "description"; empty for the one text of the other records.
std::string_view PartName(TextPart part);

struct PlayerText {
  TextCollection collection;
  TextPart part;
  ProjectFile file;
  RecordRef record;
  std::string_view text;  // Windows-1252, a view into the project
};

// Every text the player can read, collection by collection in the order of the files: each
// message, internal message and location text, and each object's short name, Present text and
// description. Empty texts are passed too, so a count of records stays true.
void ForEachPlayerText(const Project& project, const std::function<void(const PlayerText&)>& visit);

}  // namespace fw
