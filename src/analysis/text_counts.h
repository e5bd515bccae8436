#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/player_texts.h"
#include "database/project.h"

namespace fw {

// Words and characters as text_words.h counts them.
struct TextTally {
  std::size_t words = 0;
  std::size_t characters = 0;
};

// The kinds of record a project holds, in the order the counts list them.
enum class RecordCountKind {
  kMessages,
  kIntMessages,
  kWords,
  kLocations,
  kObjects,
  kTables,
  kEntries
};
inline constexpr std::size_t kRecordCountKinds = 7;

// "messages", "internal messages", "vocabulary words", "locations", "objects", "tables",
// "entries"
std::string_view RecordCountName(RecordCountKind kind);

// What the player can read, in total and per collection (only the texts of player_texts.h: the
// condacts of the tables are never counted), and how many records of each kind there are.
struct ProjectCounts {
  TextTally total;
  std::array<TextTally, kTextCollectionCount> by_collection{};
  std::array<std::size_t, kRecordCountKinds> records{};

  const TextTally& Of(TextCollection c) const { return by_collection[static_cast<std::size_t>(c)]; }
  std::size_t Of(RecordCountKind k) const { return records[static_cast<std::size_t>(k)]; }
};

ProjectCounts CountProject(const Project& project);

// The counts as lines for a reader:
//   "Readable text: 1234 words, 6789 characters"
//   "  messages: 400 words, 2100 characters" (one line per collection)
//   "Records: 40 messages, 53 internal messages, ..., 212 entries"
std::vector<std::string> CountLines(const ProjectCounts& counts);

}  // namespace fw
