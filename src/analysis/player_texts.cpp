/*
 * Hands the texts a player can read to a callback, one at a time, and names the collections and
 * parts they belong to. ForEachPlayerText goes through the four collections in a fixed order and
 * copies no text: what the callback gets is a view into the project, good only while the project
 * is unchanged.
 */
#include "analysis/player_texts.h"

namespace fw {

std::string_view CollectionName(TextCollection collection) {
  // Indexed by the enum's value, so the names must stand in its order; a name left out at the end
  // would read as empty.
  static constexpr std::array<std::string_view, kTextCollectionCount> kNames = {
      "messages", "internal messages", "locations", "objects"};
  return kNames[static_cast<std::size_t>(collection)];
}

std::string_view PartName(TextPart part) {
  static constexpr std::array<std::string_view, 4> kNames = {"", "short name", "present text",
                                                             "description"};
  return kNames[static_cast<std::size_t>(part)];
}

void ForEachPlayerText(const Project& project,
                       const std::function<void(const PlayerText&)>& visit) {
  // The place goes along with the number, so that records sharing a number can be told apart.
  const auto& messages = project.messages.All();
  for (std::size_t pos = 0; pos < messages.size(); ++pos) {
    visit({TextCollection::kMessages, TextPart::kText, ProjectFile::kMessages,
           Ref(RecordKind::kMessage, messages[pos].number, pos), messages[pos].text});
  }
  for (const IntMessage& m : project.int_messages.All()) {
    visit({TextCollection::kIntMessages, TextPart::kText, ProjectFile::kIntMessages,
           Ref(RecordKind::kIntMessage, m.number), m.text});
  }
  const auto& locations = project.locations.All();
  for (std::size_t pos = 0; pos < locations.size(); ++pos) {
    visit({TextCollection::kLocations, TextPart::kText, ProjectFile::kLocations,
           Ref(RecordKind::kLocation, locations[pos].number, pos), locations[pos].text});
  }
  const auto& objects = project.objects.All();
  for (std::size_t pos = 0; pos < objects.size(); ++pos) {
    const GameObject& o = objects[pos];
    const RecordRef ref = Ref(RecordKind::kObject, o.Number, pos);
    // The first pair spells out its type so that the loop can deduce the list's; the other two
    // follow it.
    for (const auto& [part, text] :
         {std::pair<TextPart, std::string_view>{TextPart::kShortName, o.ShortName},
          {TextPart::kPresent, o.Present},
          {TextPart::kDescription, o.Description}}) {
      visit({TextCollection::kObjects, part, ProjectFile::kObjects, ref, text});
    }
  }
}

}  // namespace fw
