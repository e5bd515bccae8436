#pragma once

#include "database/action_tables.h"
#include "database/locations.h"
#include "database/objects.h"
#include "database/vocabulary.h"

namespace fw {

// What deleting a word would leave pointing at nothing, and how each stage clears it. Each
// stage is a question (is there anything to clear?) and an action (clear it); the vocabulary
// editor asks the author in between.

// Objects: only for a Noun or an Adjective that has no synonym. The highest-numbered object
// whose noun (for a Noun) or adjective (for an Adjective) is the word's value; nullptr when the
// stage has nothing to ask.
const GameObject* ObjectUsingWord(const MGameObject& objects, const Vocabulary& vocabulary,
                                  const MGameVocab& word);
// Sets that field to none in every object that holds the word's value.
void ResetObjectsUsingWord(MGameObject& objects, const MGameVocab& word);

// Connections: only for a movement noun (a Noun of value 1 to 13) that has no synonym. True
// when some location has an exit in that noun's slot.
bool ConnectionsUseWord(const Locations& locations, const Vocabulary& vocabulary,
                        const MGameVocab& word);
// Clears that noun's exit slot in every location.
void ResetConnectionsUsingWord(Locations& locations, const MGameVocab& word);

// Action tables: by value alone, whatever the word's type and synonyms. An entry uses the value
// as its verb, its noun, or the word of one of the five vocabulary conditions.
bool EntryUsesWordValue(const MGameTableEntry& entry, Id value);
bool EntriesUseWordValue(const ActionTables& tables, Id value);
// Deletes every entry that uses the value; the others keep their order.
void DeleteEntriesUsingWord(ActionTables& tables, Id value);

}  // namespace fw
