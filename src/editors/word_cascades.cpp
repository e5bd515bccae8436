/*
 * Finds and clears what still refers to a vocabulary word in objects, location exits and action
 * tables. The object and connection questions answer "nothing" while the word has a synonym, but
 * the matching resets do not look at synonyms, so a caller must ask first and clear only on a
 * positive answer. The table functions take a bare value, so a verb and an adverb that share a
 * number are treated alike.
 */
#include "editors/word_cascades.h"

#include <algorithm>

#include "database/condacts.h"

namespace fw {
namespace {

// The object field that refers to Nouns or to Adjectives; nullptr for other word types.
Id GameObject::*ObjectFieldFor(WordType type) {
  if (type == kNoun) return &GameObject::Noun;
  if (type == kAdjective) return &GameObject::Adjective;
  return nullptr;
}

bool IsMovementNoun(const MGameVocab& word) {
  return word.type == kNoun && word.value >= 1 && word.value <= kMovementNouns;
}

// ADJECT1, ADVERB, PREPOSITION, NOUN2 and ADJECT2: the conditions whose data item is a word.
bool IsVocabularyCondition(int code) {
  // A code missing from the catalogue gives nullptr and counts as no vocabulary condition. The
  // first kind is read only once data_count shows that there is a first data item.
  const CondActInfo* info = CondActByCode(code);
  return info != nullptr && !info->IsAction() && info->data_count > 0 &&
         info->kinds[0] == ParamKind::kWord;
}

}  // namespace

const GameObject* ObjectUsingWord(const MGameObject& objects, const Vocabulary& vocabulary,
                                  const MGameVocab& word) {
  const auto field = ObjectFieldFor(word.type);
  if (field == nullptr || objects.ObjectCount() == 0 || vocabulary.HasSynonym(word)) {
    return nullptr;
  }
  const auto& all = objects.All();
  // Searching from the back makes the first hit the highest-numbered one. The result points into
  // the object list itself, so use it before objects are added or removed.
  const auto last = std::find_if(all.rbegin(), all.rend(),
                                 [&](const GameObject& o) { return o.*field == word.value; });
  return last == all.rend() ? nullptr : &*last;
}

void ResetObjectsUsingWord(MGameObject& objects, const MGameVocab& word) {
  const auto field = ObjectFieldFor(word.type);
  if (field == nullptr) return;
  for (std::size_t pos = 0; pos < objects.ObjectCount(); ++pos) {
    if (objects.ObjectAt(pos)->*field != word.value) continue;
    if (word.type == kNoun) {
      objects.ClearNoun(pos);
    } else {
      objects.ClearAdjective(pos);
    }
  }
}

bool ConnectionsUseWord(const Locations& locations, const Vocabulary& vocabulary,
                        const MGameVocab& word) {
  if (!IsMovementNoun(word) || locations.Count() == 0 || vocabulary.HasSynonym(word)) {
    return false;
  }
  // Values 1 to 13 map to slots 0 to 12. IsMovementNoun has already ruled out 0, which would wrap
  // to a huge index.
  const std::size_t slot = word.value - 1u;
  return std::any_of(locations.All().begin(), locations.All().end(),
                     [&](const MGameLocation& l) { return l.Exits[slot] != 0; });
}

void ResetConnectionsUsingWord(Locations& locations, const MGameVocab& word) {
  if (!IsMovementNoun(word)) return;
  const std::size_t slot = word.value - 1u;
  for (std::size_t pos = 0; pos < locations.Count(); ++pos) locations.At(pos).Exits[slot] = 0;
}

bool EntryUsesWordValue(const MGameTableEntry& entry, Id value) {
  if (entry.Verb == value || entry.Noun == value) return true;
  // The value is compared first, so the catalogue is searched only on a match. With value 5,
  // ADVERB 5 counts as a use but AT 5 does not, its 5 being a location.
  return std::any_of(entry.TableEntry.begin(), entry.TableEntry.end(), [&](const MGameCondAct& c) {
    return c.Data1 == value && IsVocabularyCondition(c.Code);
  });
}

bool EntriesUseWordValue(const ActionTables& tables, Id value) {
  return std::any_of(tables.Tables.begin(), tables.Tables.end(), [&](const MGameTable& t) {
    return std::any_of(t.Table.begin(), t.Table.end(),
                       [&](const MGameTableEntry& e) { return EntryUsesWordValue(e, value); });
  });
}

void DeleteEntriesUsingWord(ActionTables& tables, Id value) {
  for (MGameTable& t : tables.Tables) {
    // One pass per table: removing the entries one by one would move the rest each time.
    std::erase_if(t.Table, [&](const MGameTableEntry& e) { return EntryUsesWordValue(e, value); });
  }
}

}  // namespace fw
