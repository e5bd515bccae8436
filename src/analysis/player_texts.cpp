#include "analysis/player_texts.h"

namespace fw {

std::string_view CollectionName(TextCollection collection) {
  static constexpr std::array<std::string_view, kTextCollectionCount> kNames = {
      "messages", "internal messages", "locations", "objects"};
  return kNames[static_cast<std::size_t>(collection)];
}

std::string_view FieldName(TextField field) {
  static constexpr std::array<std::string_view, 4> kNames = {"", "short name", "present text",
                                                             "description"};
  return kNames[static_cast<std::size_t>(field)];
}

void ForEachPlayerText(const Project& project,
                       const std::function<void(const PlayerText&)>& visit) {
  const auto& messages = project.messages.All();
  for (std::size_t pos = 0; pos < messages.size(); ++pos) {
    visit({TextCollection::kMessages, TextField::kText, ProjectFile::kMessages,
           Ref(RecordKind::kMessage, messages[pos].number, pos), messages[pos].text});
  }
  for (const IntMessage& m : project.int_messages.All()) {
    visit({TextCollection::kIntMessages, TextField::kText, ProjectFile::kIntMessages,
           Ref(RecordKind::kIntMessage, m.number), m.text});
  }
  const auto& locations = project.locations.All();
  for (std::size_t pos = 0; pos < locations.size(); ++pos) {
    visit({TextCollection::kLocations, TextField::kText, ProjectFile::kLocations,
           Ref(RecordKind::kLocation, locations[pos].number, pos), locations[pos].text});
  }
  const auto& objects = project.objects.All();
  for (std::size_t pos = 0; pos < objects.size(); ++pos) {
    const GameObject& o = objects[pos];
    const RecordRef ref = Ref(RecordKind::kObject, o.Number, pos);
    for (const auto& [field, text] :
         {std::pair<TextField, std::string_view>{TextField::kShortName, o.ShortName},
          {TextField::kPresent, o.Present},
          {TextField::kDescription, o.Description}}) {
      visit({TextCollection::kObjects, field, ProjectFile::kObjects, ref, text});
    }
  }
}

}  // namespace fw
