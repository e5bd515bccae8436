/*
 * Writes the project's counts for --stats, as plain lines or as one JSON document whose keys stay
 * in the order they are added.
 */
#include "stats_report.h"

#include <nlohmann/json.hpp>

namespace fw::check {
namespace {

using nlohmann::ordered_json;

ordered_json TallyJson(const TextTally& tally) {
  return {{"words", tally.words}, {"characters", tally.characters}};
}

}  // namespace

std::string StatsTextReport(const ProjectCounts& counts) {
  std::string out;
  for (const std::string& line : CountLines(counts)) out += line + "\n";
  return out;
}

std::string StatsJsonReport(const std::string& dir, const ProjectCounts& counts) {
  ordered_json doc;
  doc["folder"] = dir;
  ordered_json text = TallyJson(counts.total);
  // The index is both the enum value and the place in by_collection, so the enumerators must run
  // from 0 without gaps.
  for (std::size_t c = 0; c < kTextCollectionCount; ++c) {
    text["collections"][std::string(CollectionName(static_cast<TextCollection>(c)))] =
        TallyJson(counts.by_collection[c]);
  }
  // Moved only now, with the totals and the collections both in it.
  doc["text"] = std::move(text);
  for (std::size_t k = 0; k < kRecordCountKinds; ++k) {
    doc["records"][std::string(RecordCountName(static_cast<RecordCountKind>(k)))] =
        counts.records[k];
  }
  return doc.dump(2) + "\n";
}

}  // namespace fw::check
