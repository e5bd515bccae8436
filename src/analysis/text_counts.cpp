/*
 * Adds up a project's readable text and its records, and turns the sums into lines of text.
 * CountProject makes one pass over the player's texts, adding each to its collection and to the
 * total, then takes the record counts from the project's own containers. CountLines only formats
 * such a result. Names and counts are matched by position, through the values of RecordCountKind.
 */
#include "analysis/text_counts.h"

#include "analysis/text_words.h"
#include "core/str.h"

namespace fw {
namespace {

std::size_t EntryCount(const ActionTables& tables) {
  std::size_t entries = 0;
  for (std::size_t t = 0; t < tables.GetTableCount(); ++t) {
    entries += tables.GetTableAt(t).Table.size();
  }
  return entries;
}

std::string TallyText(const TextTally& tally) {
  return Str(tally.words, " words, ", tally.characters, " characters");
}

}  // namespace

std::string_view RecordCountName(RecordCountKind kind) {
  static constexpr std::array<std::string_view, kRecordCountKinds> kNames = {
      "messages", "internal messages", "vocabulary words", "locations", "objects", "tables",
      "entries"};
  // The names stand in the order of the enumerators; a new kind needs its name at the same place
  // and a larger kRecordCountKinds.
  return kNames[static_cast<std::size_t>(kind)];
}

ProjectCounts CountProject(const Project& project) {
  ProjectCounts counts;
  ForEachPlayerText(project, [&](const PlayerText& text) {
    TextTally& tally = counts.by_collection[static_cast<std::size_t>(text.collection)];
    const std::size_t words = CountWords(text.text);
    const std::size_t characters = CountCharacters(text.text);
    tally.words += words;
    tally.characters += characters;
    counts.total.words += words;
    counts.total.characters += characters;
  });
  // Also in the order of RecordCountKind. Tables and entries differ: two tables of 3 and 5 entries
  // count as 2 and 8.
  counts.records = {project.messages.Count(),      project.int_messages.Count(),
                    project.vocabulary.Count(),    project.locations.Count(),
                    project.objects.ObjectCount(), project.tables.GetTableCount(),
                    EntryCount(project.tables)};
  return counts;
}

std::vector<std::string> CountLines(const ProjectCounts& counts) {
  std::vector<std::string> lines{Str("Readable text: ", TallyText(counts.total))};
  for (std::size_t c = 0; c < kTextCollectionCount; ++c) {
    lines.push_back(Str("  ", CollectionName(static_cast<TextCollection>(c)), ": ",
                        TallyText(counts.by_collection[c])));
  }
  std::string records = "Records: ";
  for (std::size_t k = 0; k < kRecordCountKinds; ++k) {
    records += Str(k == 0 ? "" : ", ", counts.records[k], " ",
                   RecordCountName(static_cast<RecordCountKind>(k)));
  }
  lines.push_back(std::move(records));
  return lines;
}

}  // namespace fw
