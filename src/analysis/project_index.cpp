/*
 * Fills tables indexed directly by record number, so that a lookup costs one access instead of a
 * scan. Locations and objects are stored as positions in the project's collections, and the
 * project is held by reference. It must therefore outlive the index, and reordering or removing
 * its records leaves the positions stale.
 */
#include "analysis/project_index.h"

#include "database/objects.h"

namespace fw {

ProjectIndex::ProjectIndex(const Project& p)
    : project_(p),
      location_pos_(65536, kNone),
      object_pos_(65536, kNone),
      message_(65536, false),
      int_message_(65536, false),
      table_(65536, false),
      words_(8 * 65536, false) {
  const auto& locations = p.locations.All();
  for (std::size_t i = 0; i < locations.size(); ++i) {
    // A later location with the same number overwrites the earlier position, so the last one wins.
    location_pos_[locations[i].number] = static_cast<std::uint32_t>(i);
  }
  const auto& objects = p.objects.All();
  for (std::size_t i = 0; i < objects.size(); ++i) {
    // Objects go the other way: the first with a number keeps it and later duplicates are ignored.
    if (object_pos_[objects[i].Number] == kNone) {
      object_pos_[objects[i].Number] = static_cast<std::uint32_t>(i);
    }
  }
  for (const MGameMessage& m : p.messages.All()) message_[m.number] = true;
  for (const IntMessage& m : p.int_messages.All()) int_message_[m.number] = true;
  for (const MGameTable& t : p.tables.Tables) table_[t.TableNumber] = true;
  for (const MGameVocab& w : p.vocabulary.All()) {
    // Each type has a block of 65536 values: type 2 with value 5 sits at 131077. The remainder
    // keeps the index inside the eight blocks.
    words_[static_cast<std::size_t>(w.type % 8) * 65536 + w.value] = true;
    if (w.type == kNoun && w.value >= 1 && w.value <= kExitCount) {
      movement_words_[w.value - 1] = w.text;
    }
  }
}

const MGameLocation* ProjectIndex::Location(Id n) const {
  // The test must come first, as kNone is no position in the collection.
  return HasLocation(n) ? &project_.locations.At(location_pos_[n]) : nullptr;
}

const GameObject* ProjectIndex::Object(Id n) const {
  return HasObject(n) ? project_.objects.ObjectAt(object_pos_[n]) : nullptr;
}

bool ProjectIndex::IsContainer(Id n) const {
  const GameObject* o = Object(n);
  return o != nullptr && o->Container;
}

bool ProjectIndex::Accepts(ParamKind kind, WordType word_type, Id value) const {
  switch (kind) {
    case ParamKind::kLocation:
      // The special places pass although no location needs to have their number.
      return HasLocation(value) || value == LocWorn || value == LocCarried ||
             value == LocNotCreated;
    case ParamKind::kMessage:
      return HasMessage(value);
    case ParamKind::kIntMessage:
      return HasIntMessage(value);
    case ParamKind::kObject:
      return HasObject(value);
    case ParamKind::kTable:
      return HasTable(value);
    case ParamKind::kWord:
      return word_type == kNoType || HasWord(word_type, value);
    case ParamKind::kNone:
    case ParamKind::kNumber:
    case ParamKind::kFlag:
    case ParamKind::kBulb:
      return true;
  }
  return true;
}

}  // namespace fw
