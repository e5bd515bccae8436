/*
 * Translates between the texts of the verb and noun boxes and the numbers an entry stores, and
 * lays entries out as fixed-width lines. Checking and converting are separate steps:
 * EntryWordValue reports no error and gives an unknown word the same value as "#", so only the box
 * checks tell the two apart. The wildcards are handled ahead of any word lookup, in both
 * directions.
 */
#include "editors/entry_rules.h"

#include "core/str.h"
#include "database/condacts.h"
#include "editors/boxes.h"
#include "editors/form_text.h"

namespace fw {
namespace {

constexpr std::size_t kColumn = 10;

struct BoxTexts {
  WordType type;
  const char* not_found;
  const char* wrong_type;
};
constexpr BoxTexts kVerbTexts{kVerb, "The word specified in the 'Verb' box was not found",
                              "The word specified in the 'Verb' box is not a verb"};
constexpr BoxTexts kNounTexts{kNoun, "The word specified in the 'Noun' box was not found",
                              "The word specified in the 'Noun' box is not a Noun"};

std::optional<MessageBox> CheckBox(const Vocabulary& vocabulary, std::string_view text,
                                   const BoxTexts& texts) {
  if (text == "*" || text == "#") return std::nullopt;
  const std::size_t pos = vocabulary.IndexOfWord(text);
  if (pos == kNotFound) return WarningBox(texts.not_found, "Word not found");
  // The lookup goes by text alone, so a noun typed into the Verb box is found first and then
  // refused for its type, with a different message from an unknown word.
  if (vocabulary.At(pos).type != texts.type) return WarningBox(texts.wrong_type, "Error");
  return std::nullopt;
}

std::string WordColumn(Id value, WordType type, const WordTexts& words) {
  // Padding does not cut: a word longer than ten characters pushes the later columns of its line
  // to the right.
  return Padded(EntryWordText(value, type, words), kColumn);
}

std::string ItemText(const MGameCondAct& item) {
  const CondActInfo* info = CondActByCode(item.Code);
  // A code outside the catalogue can only come from a damaged file; show all it holds.
  const std::string name = info ? std::string(info->name) : Str("?", item.Code);
  // An unknown code counts as having two data values. If 200 were such a code, with data 3 and 4,
  // the text would be "?200", blanks up to column ten, one more blank and "3 4".
  const int data = info ? info->data_count : 2;
  std::string text = Padded(name, kColumn) + ' ';
  if (data >= 1) text += Str(item.Data1);
  if (data >= 2) text += Str(' ', item.Data2);
  return text;
}

}  // namespace

Id EntryWordValue(const Vocabulary& vocabulary, std::string_view text) {
  if (text == "*") return kAnyWord;
  if (text == "#") return kAnyWordHash;
  return vocabulary.WordValueOf(text);
}

std::string EntryWordText(Id value, WordType type, const WordTexts& words) {
  if (value == kAnyWord) return "*";
  if (value == kAnyWordHash) return "#";
  return std::string(words.TextOf(value, type));
}

std::optional<MessageBox> CheckVerbBox(const Vocabulary& vocabulary, std::string_view text) {
  return CheckBox(vocabulary, text, kVerbTexts);
}

std::optional<MessageBox> CheckNounBox(const Vocabulary& vocabulary, std::string_view text) {
  return CheckBox(vocabulary, text, kNounTexts);
}

std::vector<std::string> EntryListingLines(const MGameTableEntry& entry, const WordTexts& words) {
  std::vector<std::string> lines;
  lines.reserve(entry.TableEntry.size());
  const std::string blank(kColumn, ' ');
  for (const MGameCondAct& item : entry.TableEntry) {
    // No line has been added yet only for the first item. An entry without items therefore gives
    // no lines at all, not even its verb and noun.
    const bool first = lines.empty();
    lines.push_back(Str(first ? WordColumn(entry.Verb, kVerb, words) : blank, ' ',
                        first ? WordColumn(entry.Noun, kNoun, words) : blank, ' ', ItemText(item)));
  }
  return lines;
}

std::string CurrentTableLabel(Id table) { return Str("Current Table : ", table); }

std::string UsageLabel(Id table) {
  switch (table) {
    case kTableBeforeInput:
      return "Usage : Before User Input";
    case kTableAfterInput:
      return "Usage : After User Input";
    case kTableNormal:
      return "Usage : Normal";
    default:
      return "Usage : User-Defined";
  }
}

}  // namespace fw
