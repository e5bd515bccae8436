/*
 * Turns compiled entries back into text by looking up each item's code in the catalogue.
 */
#include "database/entry_source.h"

#include "core/str.h"
#include "database/condacts.h"

namespace fw {

std::string ItemSourceText(const MGameCondAct& item) {
  const CondActInfo* info = CondActByCode(item.Code);
  std::string text = info ? std::string(info->name) : Str("?", item.Code);
  // An unknown code has no item count, so both stored values are written: code 50 with 1 and 2
  // gives "?50 1 2".
  const int data = info ? info->data_count : 2;
  if (data >= 1) text += Str(' ', item.Data1);
  if (data >= 2) text += Str(' ', item.Data2);
  return text;
}

std::string EntrySourceText(const MGameTableEntry& entry) {
  std::string text;
  for (const MGameCondAct& item : entry.TableEntry) {
    if (!text.empty()) text += ' ';
    text += ItemSourceText(item);
  }
  return text;
}

}  // namespace fw
