/*
 * Both overloads wrap their own word source in a lambda and share Heading and WordOf, so the text
 * has the same form whichever source is used.
 */
#include "interpreter/entry_heading.h"

#include "core/str.h"

namespace fw {
namespace {

// The two wildcards are tested before any look-up. A value of 312 with no word becomes "(312)".
template <typename TextOf>
std::string WordOf(Id value, WordType type, TextOf text_of) {
  if (value == kAnyWord) return "*";
  if (value == kAnyWordHash) return "#";
  std::string text(text_of(value, type));
  return text.empty() ? Str("(", value, ")") : text;
}

// The place comes in counted from 0, so place 36 is shown as entry 37.
template <typename TextOf>
std::string Heading(Id table, std::size_t place, const MGameTableEntry& entry, TextOf text_of) {
  return Str("table ", table, ", entry ", place + 1, ", ", WordOf(entry.Verb, kVerb, text_of), " ",
             WordOf(entry.Noun, kNoun, text_of));
}

}  // namespace

std::string EntryHeading(Id table, std::size_t place, const MGameTableEntry& entry,
                         const WordTexts& words) {
  return Heading(table, place, entry,
                 [&words](Id value, WordType type) { return words.TextOf(value, type); });
}

std::string EntryHeading(Id table, std::size_t place, const MGameTableEntry& entry,
                         const Vocabulary& vocabulary) {
  return Heading(table, place, entry, [&vocabulary](Id value, WordType type) {
    return vocabulary.WordTextOf(value, type);
  });
}

}  // namespace fw
