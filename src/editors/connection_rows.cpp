#include "editors/connection_rows.h"

#include "editors/form_text.h"

namespace fw {

RowLabels ConnectionRowLabels(const Vocabulary& vocabulary) {
  RowLabels labels;
  for (const MGameVocab& word : vocabulary.All()) {
    if (word.type == kNoun && word.value >= 1 && word.value <= kExitCount) {
      labels[word.value - 1u] = word.text;
    }
  }
  return labels;
}

// Exits and location numbers are 16-bit: a destination above 65535 names no location.
RowDestination DestinationFor(const Locations& locations, bool dead_row, std::int64_t typed) {
  if (dead_row || typed == 0) return {};
  const auto number = AsId(typed);
  if (number && locations.FindLocation(*number) != kNotFound) return {*number, false};
  return {0, true};
}

}  // namespace fw
